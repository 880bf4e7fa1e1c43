/*
 * Boots the game on a test runtime and checks which scenes the level manager brings in beside the
 * main one. The stored chapter and level decide the scene, and the build list limits the choice.
 * The tests run frames until LevelLoaded is raised, then compare the names of the open scenes in
 * load order. Restart and next-level calls go through the same wait, so the stored values can be
 * read between the call and the reload.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/levels/LevelManager.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

using LevelLoaderTest = test::GameFixture;

std::vector<std::string> LoadedScenes(engine::Runtime& rt) {
    std::vector<std::string> names;
    for (int i = 0; i < rt.scenes().sceneCount(); ++i) names.push_back(rt.scenes().GetSceneAt(i).name());
    return names;
}

TEST_F(LevelLoaderTest, FirstFrameAddsTheCurrentLevelSceneAndRaisesLevelLoaded) {
    Boot();
    UntilLevelLoaded();
    EXPECT_EQ(LoadedScenes(*rt), (std::vector<std::string>{"Game", "Level1"}));
    auto* loader = LevelManager::Instance()->levelLoader;
    EXPECT_EQ(loader->CurrentLevelElements().Scene()->name(), "Level1");
    EXPECT_NE(loader->CurrentLevelElements().EnvironmentRootComponent(), nullptr);
    EXPECT_EQ(loader->CurrentLevel(), LevelManager::Instance()->GetCurrentLevel());
    EXPECT_EQ(Raised(GameEventType::LevelLoaded), 1);
}

TEST_F(LevelLoaderTest, LevelsBeyondTheBuildListPlayLevel1AndTheLastInTheListIsStillPlayed) {
    struct Case {
        int chapter, level;
        std::vector<std::string> build;
        const char* expected;
    } cases[] = {
        {1, 0, {"Game", "Level1", "Level2", "Level3"}, "Level1"},                      // N = 4 > 3 scenes
        {0, 4, {"Game", "Level1", "Level2", "Level3", "Level4", "Level5"}, "Level5"},  // N = 5 == 5 scenes
    };
    // Both cases sit at the edge of the list. Chapter 1, level 0 gives N = 4 with three level
    // scenes, so Level1 is played; N = 5 with five scenes still fits and plays Level5.
    for (auto& c : cases) {
        prefs.DeleteAll();
        prefs.SetInt("chapter", c.chapter);
        prefs.SetInt("level", c.level);
        // The stored position is written before the fixture is rebuilt, so the next boot already
        // starts from it.
        TearDown();
        SetUp();
        Boot();
        // The list has to be in place before the first frames run, because the scene is chosen
        // during them.
        rt->scenes().SetBuildList(c.build);
        UntilLevelLoaded();
        EXPECT_EQ(LoadedScenes(*rt).back(), c.expected);
    }
}

TEST_F(LevelLoaderTest, LevelSceneAlreadyOpenIsNotLoadedTwiceAndLevelLoadedComesAtOnce) {
    Boot();
    rt->scenes().LoadScene("Level1", engine::LoadSceneMode::Additive);
    Frames(1);  // the level manager's first frame
    EXPECT_EQ(Raised(GameEventType::LevelLoaded), 1);
    // Extra frames give a second, late load the chance to show up as another Level1 entry.
    Frames(3);
    EXPECT_EQ(LoadedScenes(*rt), (std::vector<std::string>{"Game", "Level1"}));
}

TEST_F(LevelLoaderTest, RestartKeepsTheProgressionAndNextAdvancesItBeforeTheReload) {
    Boot();
    UntilLevelLoaded();
    LevelManager::Instance()->RestartLevel();
    EXPECT_EQ(prefs.GetInt("virtualLevel"), 0);
    UntilLevelLoaded();
    EXPECT_EQ(LoadedScenes(*rt), (std::vector<std::string>{"Game", "Level1"}));

    LevelManager::Instance()->LoadNextLevel();
    // Stored before the main scene is even gone.
    EXPECT_EQ(prefs.GetInt("level"), 1);
    EXPECT_EQ(prefs.GetInt("virtualLevel"), 1);
    UntilLevelLoaded();
    EXPECT_EQ(LoadedScenes(*rt), (std::vector<std::string>{"Game", "Level2"}));
    // This index counts from one: stored level 1 is reported as 2 and matches the scene Level2.
    EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelIndex(), 2);
}

}  // namespace
}  // namespace stackshot::test
