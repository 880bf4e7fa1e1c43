// A purchase and every move of the level progression are stored whole: a
// process that dies right after the first write of one leaves none of it in
// the preference file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/channels/EventChannel.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/levels/LevelSystem.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/DyingPrefsStore.h"

namespace stackshot::test {
namespace {

std::map<std::string, engine::PrefsValue> Stored(engine::PrefsStore& store) {
    std::map<std::string, engine::PrefsValue> values;
    for (auto& e : store.Entries()) values.emplace(e.key, e.value);
    return values;
}

// The game on a real preference file, and the store that dies in the next group.
struct AtomicProgressTest : test::ProgressionWorld {
    test::TempDir files;
    std::unique_ptr<engine::SqlitePrefsStore> file;
    std::unique_ptr<test::DyingPrefsStore> dying;

    void OpenFile() {
        file = std::make_unique<engine::SqlitePrefsStore>(files / "prefs.db");
        engine::Prefs::Install(file.get());
    }
    // Runs `change` on a store that dies after the first write of a group, then
    // checks that the file, opened again, holds what it held before.
    void ExpectAllOrNothing(const std::function<void()>& change) {
        const auto before = Stored(*file);
        dying = std::make_unique<test::DyingPrefsStore>(*file);
        engine::Prefs::Install(dying.get());
        change();
        EXPECT_TRUE(dying->Dead()) << "the change wrote nothing in a group";
        engine::Prefs::Install(&prefs);
        dying.reset();
        file.reset();  // the process is gone
        engine::SqlitePrefsStore reopened(files / "prefs.db");
        EXPECT_TRUE(Stored(reopened) == before) << "half of the group was stored";
    }
};

TEST_F(AtomicProgressTest, APurchaseKeepsItsMoneyAndItsLevelTogether) {
    OpenFile();
    file->SetFloat("currency", 100);
    Load({{"income.json", test::TrackJson("Income", "IncomeUpgradePurchased", "Income", 0, 2.5f, 40)}});
    ASSERT_TRUE(Track("Income").IsAvailable());
    ExpectAllOrNothing([&] { Track("Income").Upgrade(); });
}

TEST_F(AtomicProgressTest, EveryMoveOfTheLevelProgressionKeepsChapterLevelAndCounterTogether) {
    std::vector<std::unique_ptr<GameLevel>> levelAssets;
    engine::VoidEventChannel reset;
    engine::IntEventChannel passed;
    GameLevelSystem system;
    for (int size : {3, 2}) {
        LevelSystem::SubLevel chapter;
        for (int i = 0; i < size; ++i) {
            levelAssets.push_back(std::make_unique<GameLevel>());
            chapter.levels.push_back(levelAssets.back().get());
        }
        system.levels.push_back(chapter);
    }
    system.onLevelsReset = system.onChapterReset = &reset;
    system.onLevelPassed = system.onChapterPassed = &passed;
    system.restartChapterIndex = 1;

    struct Case {
        const char* name;
        int chapter, level;  // where the move starts
        std::function<void(LevelSystem&)> move;
    } cases[] = {
        {"next in the chapter", 0, 0, [](LevelSystem& s) { s.ProceedToNextLevel(); }},
        {"next into a new chapter", 0, 2, [](LevelSystem& s) { s.ProceedToNextLevel(); }},
        {"next past the last level", 1, 1, [](LevelSystem& s) { s.ProceedToNextLevel(); }},
        {"back into the chapter before", 1, 0, [](LevelSystem& s) { s.ProceedToPreviousLevel(); }},
        {"set a level", 0, 1, [](LevelSystem& s) { s.SetLevel(1, 1); }},
        {"reset the level", 1, 1, [](LevelSystem& s) { s.ResetLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(files / "prefs.db");
        OpenFile();
        system.OnEnable();
        system.SetLevel(c.chapter, c.level);
        ExpectAllOrNothing([&] { c.move(system); });
    }
}

}  // namespace
}  // namespace stackshot::test
