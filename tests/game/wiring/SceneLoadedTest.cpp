// The scene-load raiser hears additive loads only, and only while enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/SceneLoaded.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

// Loads scenes in both modes and records what a raiser living in the main scene reports. The
// builder creates the raiser each time "Game" is loaded, and an asynchronous load is finished by
// the next Step. The record and the pointer are declared before the runtime because the builder
// and listener refer to them, so they outlive it.
TEST(FrameworkSceneLoaded, HearsALevelAddedToTheMainSceneButNotAReloadOfTheMainScene) {
    std::vector<std::string> heard;
    SceneLoaded* raiser = nullptr;
    engine::Runtime rt;
    rt.scenes().SetBuildList({"Game", "Level1", "Level2"});
    rt.scenes().RegisterBuilder("Game", [&](engine::Scene&) {
        raiser = &engine::GameObject::Create("Raiser").AddComponent<SceneLoaded>();
        raiser->onHappened.AddListener([&](engine::Scene& s, engine::LoadSceneMode mode) {
            heard.push_back(s.name() + (mode == engine::LoadSceneMode::Additive ? " additive" : " single"));
        });
    });

    rt.scenes().LoadScene("Game");
    rt.scenes().LoadSceneAsync("Level1", engine::LoadSceneMode::Additive);
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"Level1 additive"});

    rt.scenes().LoadSceneAsync("Game");
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(heard.size(), 1u) << "a single-mode reload is ignored";

    // The reload ran the builder again, so this is the second raiser, the one that belongs to the
    // scene now loaded.
    raiser->SetEnabled(false);
    rt.scenes().LoadSceneAsync("Level2", engine::LoadSceneMode::Additive);
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(heard.size(), 1u) << "a disabled raiser does not listen";
}

}  // namespace
}  // namespace stackshot::test
