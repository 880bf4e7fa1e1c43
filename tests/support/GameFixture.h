#pragma once
// Boots the real game in a test: a fresh runtime, an in-memory preference
// store, the project's content in a fresh asset database, and the main scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameEventType.h"
#include "game/core/GameWatch.h"

namespace stackshot::test {

class GameFixture : public ::testing::Test {
protected:
    // Content and prefs are set up here; the main scene starts in StartGame().
    void SetUp() override;
    void TearDown() override;
    // A fresh runtime on the same prefs (the old one must be gone), watched into `raised`.
    void NewRuntime();

    // Loads the content (after the test has seeded the prefs) and the main scene.
    void Boot(const std::string& contentDir = STACKSHOT_CONTENT_DIR);
    void Frames(int n, float dt = 1.0f / 60.0f);
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until the bus raised LevelLoaded since the last main-scene start.
    void UntilLevelLoaded(int maxFrames = 30);
    void Tap(engine::Vector2 px);
    void Click(const std::string& buttonName);
    int Raised(GameEventType type) const;

    std::unique_ptr<engine::Runtime> rt;
    engine::MemoryPrefsStore prefs;
    std::unique_ptr<engine::AssetDatabase> db;
    std::vector<GameEventType> raised;
    GameWatch::Handle watching;  // fills `raised`
};

}  // namespace stackshot::test
