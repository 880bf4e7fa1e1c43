// A manager a step needs: handed out as it is, or one error line naming the
// step and the manager.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/Needed.h"

namespace stackshot::test {
namespace {

// Each test calls Load once to build a scene with or without an EventManager. The holder object
// exists in both cases, so the component is the only difference.
struct NeededTest : ::testing::Test {
    engine::Runtime rt;
    void Load(bool withBus) {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [withBus](engine::Scene&) {
            auto& go = engine::GameObject::Create("Holder");
            if (withBus) go.AddComponent<EventManager>();
        });
        rt.scenes().LoadScene("Game");
    }
};

TEST_F(NeededTest, AManagerInTheSceneIsHandedOutSilently) {
    Load(true);
    // Capture starts after the scene has loaded, so it covers only the lines logged by the lookups
    // below.
    engine::LogCapture log;
    // The result must be the very instance that the singleton access returns; the check after it
    // rules out two nulls passing as equal.
    EXPECT_EQ(Needed<EventManager>("Step", "EventManager"), EventManager::Instance());
    EXPECT_NE(EventManager::Instance(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NeededTest, AMissingManagerIsOneErrorNamingTheStepAndTheManager) {
    Load(false);
    engine::LogCapture log;
    // A missing manager gives null and a log line, not an exception, so the caller has to test the
    // result. Both strings passed in appear in the message.
    EXPECT_EQ(Needed<EventManager>("Step", "EventManager"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Step: no EventManager in the scene");
}

}  // namespace
}  // namespace stackshot::test
