/*
 * Checks how the level system moves through chapters of different sizes, what it stores in the
 * preferences and what it announces on its channels. Make builds the chapters and enables the
 * system, which then reads the stored position. Three numbers are followed side by side: the index
 * within the chapter, the absolute index over all chapters, and a display counter that keeps
 * growing when the levels wrap. Preferences meant to be found at start must therefore be set
 * before Make is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/channels/EventChannel.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/levels/LevelSystem.h"

namespace stackshot::test {
namespace {

struct LevelSystemTest : ::testing::Test {
    engine::Runtime rt;  // keeps the installed store
    engine::MemoryPrefsStore prefs;
    // Owns the levels, while the chapters hold plain pointers to them. Each level is allocated
    // separately, so those pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<GameLevel>> levelAssets;
    engine::VoidEventChannel levelsReset, chapterReset;
    engine::IntEventChannel levelPassed, chapterPassed;
    std::vector<int> levelPassedValues, chapterPassedValues;
    GameLevelSystem system;

    void SetUp() override {
        // The store must be installed before Make, whose OnEnable call reads the position from it.
        engine::Prefs::Install(&prefs);
        levelPassed.AddListener([this](int v) { levelPassedValues.push_back(v); });
        chapterPassed.AddListener([this](int v) { chapterPassedValues.push_back(v); });
    }
    // The store is a member of this fixture, so it is taken out again before it is destroyed.
    void TearDown() override { engine::Prefs::Install(nullptr); }

    // Chapters of the given sizes, restart point (chapter, level), then the stored position is read.
    void Make(std::vector<int> sizes, int restartChapter, int restartLevel) {
        for (int n : sizes) {
            LevelSystem::SubLevel chapter;
            for (int i = 0; i < n; ++i) {
                levelAssets.push_back(std::make_unique<GameLevel>());
                chapter.levels.push_back(levelAssets.back().get());
            }
            system.levels.push_back(chapter);
        }
        system.onLevelsReset = &levelsReset;
        system.onChapterReset = &chapterReset;
        system.onLevelPassed = &levelPassed;
        system.onChapterPassed = &chapterPassed;
        system.restartChapterIndex = restartChapter;
        system.restartLevelIndex = restartLevel;
        // Comes last, because the stored position can only be fitted to chapters that are already
        // filled in.
        system.OnEnable();
    }
};

TEST_F(LevelSystemTest, FreshInstallStartsAtTheFirstLevel) {
    Make({3, 2}, 1, 0);
    EXPECT_EQ(system.CurrentChapterIndex(), 0);
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 0);
    EXPECT_EQ(system.VirtualLevelIndexForUI(), 0);
    EXPECT_EQ(system.Current(), levelAssets[0].get());
    EXPECT_EQ(system.TotalLevelCount(), 5);
}

TEST_F(LevelSystemTest, PassingChaptersAndTheLastLevelWrapsToTheRestartPoint) {
    Make({3, 2, 4}, 1, 0);
    // Level 2 is the last of the three in chapter 0, so the next step crosses into chapter 1,
    // whose first level has the absolute index 3.
    system.SetLevel(0, 2);
    ASSERT_EQ(system.CurrentLevelIndex(), 2);
    int counter = system.VirtualLevelIndexForUI();
    system.ProceedToNextLevel();
    EXPECT_EQ(system.CurrentChapterIndex(), 1);
    EXPECT_EQ(system.CurrentLevelIndex(), 3);
    // The channels carry the new position, not the one just passed: level 0 within its chapter,
    // and chapter 1.
    EXPECT_EQ(levelPassedValues, std::vector<int>{0});
    EXPECT_EQ(chapterPassedValues, std::vector<int>{1});
    EXPECT_EQ(system.VirtualLevelIndexForUI(), counter + 1);

    // The very last level: 3 + 2 + 3 = 8. Going on from here leads to the restart point (1, 0),
    // absolute index 3, so chapter 0 is not played again.
    system.SetLevel(2, 3);
    ASSERT_EQ(system.CurrentLevelIndex(), 8);
    counter = system.VirtualLevelIndexForUI();
    system.ProceedToNextLevel();
    EXPECT_EQ(system.CurrentLevelIndex(), 3);
    EXPECT_EQ(levelPassedValues.back(), 0);
    EXPECT_EQ(chapterPassedValues.back(), 1);
    // SetLevel put the counter at 8, so it becomes 9 although the absolute index fell back to 3.
    EXPECT_EQ(system.VirtualLevelIndexForUI(), counter + 1);
    EXPECT_EQ(prefs.GetInt("chapter"), 1);
    EXPECT_EQ(prefs.GetInt("level"), 0);
    EXPECT_EQ(prefs.GetInt("virtualLevel"), counter + 1);
}

TEST_F(LevelSystemTest, WithinAChapterOnlyTheLevelChannelIsRaised) {
    Make({3, 2}, 0, 0);
    system.ProceedToNextLevel();
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 1);
    EXPECT_EQ(levelPassedValues, std::vector<int>{1});
    EXPECT_TRUE(chapterPassedValues.empty());
}

TEST_F(LevelSystemTest, StoredLevelBeyondTheChapterIsClampedWhileTheStoreKeepsIt) {
    prefs.SetInt("chapter", 0);
    prefs.SetInt("level", 9);
    prefs.SetInt("virtualLevel", 30);
    Make({3, 2}, 1, 0);
    // Chapter 0 has three levels, so the stored 9 is read as 2. Nothing is written back at this
    // point, and the counter of 30 is taken over without clamping.
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 2);
    EXPECT_EQ(prefs.GetInt("level"), 9);
    EXPECT_EQ(system.VirtualLevelIndexForUI(), 30);
}

TEST_F(LevelSystemTest, PreviousFromTheVeryFirstLevelGoesToTheRestartPointAndMayGoNegative) {
    Make({3, 2}, 1, 1);
    // With an empty store the start is (0, 0) and the counter 0. Stepping back jumps to the
    // restart point (1, 1), while the counter simply drops to -1 and is stored like that.
    system.ProceedToPreviousLevel();
    EXPECT_EQ(system.CurrentChapterIndex(), 1);
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 1);
    EXPECT_EQ(system.VirtualLevelIndexForUI(), -1);
    EXPECT_EQ(prefs.GetInt("virtualLevel"), -1);
    // From a chapter's first level to the previous chapter's last.
    system.SetLevel(1, 0);
    system.ProceedToPreviousLevel();
    EXPECT_EQ(system.CurrentChapterIndex(), 0);
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 2);
}

TEST_F(LevelSystemTest, SetLevelSetsTheDisplayCounterToTheAbsoluteIndex) {
    Make({3, 2}, 1, 0);
    system.SetLevel(1, 0);
    // Three levels of chapter 0 lie before (1, 0), so the counter becomes 3 + 0.
    EXPECT_EQ(system.VirtualLevelIndexForUI(), 3);
}

TEST_F(LevelSystemTest, ResetsRaiseTheirChannels) {
    Make({3, 2}, 1, 0);
    int levels = 0, chapters = 0;
    levelsReset.AddListener([&] { ++levels; });
    chapterReset.AddListener([&] { ++chapters; });
    system.SetLevel(1, 1);
    system.ResetLevel();
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 0);
    EXPECT_EQ(system.VirtualLevelIndexForUI(), 0);
    system.ResetChapter();
    EXPECT_EQ(system.CurrentChapterIndex(), 0);
    // The counts are read after both resets, so neither channel may be raised a second time by the
    // other call.
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(chapters, 1);
}

TEST_F(LevelSystemTest, UnsetChannelAbandonsAfterTheIndicesWereStored) {
    Make({3, 2}, 1, 0);
    system.onLevelPassed = nullptr;
    // The indices are moved and stored before the channel is used. The exception therefore leaves
    // the system on level 1 with the store in agreement, not halfway between two levels.
    EXPECT_ANY_THROW(system.ProceedToNextLevel());
    EXPECT_EQ(system.CurrentLevelIndexInChapter(), 1);
    EXPECT_EQ(prefs.GetInt("level"), 1);
}

}  // namespace
}  // namespace stackshot::test
