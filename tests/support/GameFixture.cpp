/*
 * Builds the world a test plays in and drives it frame by frame. SetUp() makes the runtime and its
 * event watch, Boot() adds content and the main scene, and the stepping and tapping helpers then
 * work on that runtime, with `raised` as the record of its events.
 */
#include "tests/support/GameFixture.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/boot/Boot.h"
#include "game/core/EventManager.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {

void GameFixture::SetUp() { NewRuntime(); }

void GameFixture::NewRuntime() {
    rt = std::make_unique<engine::Runtime>();
    engine::Prefs::Install(&prefs);
    rt->Service<engine::Input>();
    // `raised` is not cleared here, so its counts run on across a change of runtime.
    watching = rt->Service<GameWatch>().WatchRaises([this](GameEventType t) {
        const NotCounted record;
        raised.push_back(t);
    });
}

void GameFixture::TearDown() {
    rt.reset();
    db.reset();
}

void GameFixture::Boot(const std::string& contentDir) {
    db = std::make_unique<engine::AssetDatabase>();
    engine::AssetDatabase::SetMain(db.get());
    SingletonCaches::ResetAll();
    RegisterAssetTypes(*db);
    LoadContent(*db, contentDir);
    InstallScenes(*rt, *db);
    rt->scenes().LoadScene(LevelLoader::MainSceneName);
}

void GameFixture::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) rt->Step(dt);
}

void GameFixture::UntilLevelLoaded(int maxFrames) {
    // Loads already recorded don't end the wait: with 1 in `raised`, it returns once there are 2.
    size_t before = std::count(raised.begin(), raised.end(), GameEventType::LevelLoaded);
    for (int i = 0; i < maxFrames; ++i) {
        rt->Step(1.0f / 60.0f);
        if (static_cast<size_t>(std::count(raised.begin(), raised.end(), GameEventType::LevelLoaded)) > before) return;
    }
    // FAIL() leaves only this function; the calling test runs on unless it checks for the failure.
    FAIL() << "LevelLoaded was not raised within " << maxFrames << " frames";
}

void GameFixture::Tap(engine::Vector2 px) {
    auto& input = rt->Service<engine::Input>();
    // No frame runs between press and release; both come before the two steps.
    input.PointerDown(px);
    input.PointerUp();
    Frames(2);
}

void GameFixture::Click(const std::string& name) {
    auto* button = engine::FindButton(name);
    // A missing button returns here, before the pointer is dereferenced.
    ASSERT_NE(button, nullptr) << "no button " << name;
    Tap(engine::ClickPoint(*button));
}

int GameFixture::Raised(GameEventType type) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), type));
}

}  // namespace stackshot::test
