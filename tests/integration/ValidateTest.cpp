// The content validator and the game's start-up refuse the same broken content,
// each problem on one line naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// Swaps the first occurrence of `from` in the file and leaves later ones alone, so a text that
// appears several times breaks just one entry. A missing text is a fatal failure, but the
// assertion returns from this helper alone: the caller goes on with the file unchanged.
void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadFile(path);
    const auto at = text.find(from);
    // Catches shipped content that has moved on from the text a test expects. Without it,
    // `replace` would throw `std::out_of_range` on `npos`.
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    WriteFile(path, text);
}

// The validator lists the problem and exits 1; the game refuses to start with
// one line naming the file.
void ExpectRefusedByBoth(const char* what, const std::function<void(const std::string& content)>& breakIt, const char* file,
                         const char* field) {
    // Both table tests run many cases through here, so the trace tells which one a failure belongs
    // to.
    SCOPED_TRACE(what);
    const std::string dir = MakeTempDir("validate"), content = dir + "/content";
    // Each case breaks a fresh copy: the shipped folder stays as it is, and no case sees the
    // damage of the one before.
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // The break comes before both runs, so the validator and the game judge the very same files.
    breakIt(content);

    auto check = RunProcess(STACKSHOT_BINARY, {"validate", "--content", content});
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.out.find(file), std::string::npos) << check.out;
    // The field is looked for in the validator's list alone; of the game's line only the file name
    // is checked below.
    EXPECT_NE(check.out.find(field), std::string::npos) << check.out;

    // The progress file lies in the case's own folder, and the one-second limit is there to end
    // the run should the game accept the content after all.
    auto game =
        RunProcess(STACKSHOT_BINARY, {"--headless", "--prefs", dir + "/prefs.db", "--content", content, "--seconds", "1"});
    EXPECT_EQ(game.exitCode, 1) << game.err;
    EXPECT_NE(game.err.find(file), std::string::npos) << game.err;
    // One newline means one complete line: any further message on the error stream fails the case,
    // even when the file is named correctly.
    EXPECT_EQ(std::count(game.err.begin(), game.err.end(), '\n'), 1) << game.err;
    std::filesystem::remove_all(dir);
}

// The baseline for the tests below: they edit copies of this content and expect exit code 1, which
// proves something only while the unedited content gives 0.
TEST(Validate, TheShippedContentHasNoProblems) {
    auto r = RunProcess(STACKSHOT_BINARY, {"validate", "--content", STACKSHOT_CONTENT_DIR});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("no problems"), std::string::npos) << r.out;
}

TEST(Validate, BrokenContentIsRefusedByTheValidatorAndTheGameNamingFileAndField) {
    struct Case {
        const char* what;
        // A function rather than a pair of texts, because the first case overwrites a whole file
        // while the others edit a piece of one.
        std::function<void(const std::string& content)> breakIt;
        const char* file;
        const char* field;
    } cases[] = {
        {"a broken JSON file",
         [](const std::string& c) { WriteFile(c + "/scenes/Level2.json", "{\"type\": \"LevelLayout\", "); }, "Level2.json",
         ""},
        {"an unknown object kind",
         [](const std::string& c) {
             Replace(c + "/scenes/Level1.json", "\"kind\": \"Obstacle\"", "\"kind\": \"Obstacel\"");
         },
         "Level1.json", "kind"},
        {"a negative plank count",
         [](const std::string& c) { Replace(c + "/scenes/Level2.json", "\"plankHealth\": 2", "\"plankHealth\": -2"); },
         "Level2.json", "plankHealth"},
        {"a level no chapter reaches",
         [](const std::string& c) { Replace(c + "/BuildList.json", "\"Level3\"", "\"Level3\", \"Level99\""); },
         "BuildList.json", "scenes"},
    };
    for (const auto& c : cases) ExpectRefusedByBoth(c.what, c.breakIt, c.file, c.field);
}

// Every row is a plain text swap, so the table holds strings where the test above needs functions.
TEST(Validate, ContentThatLoadsButCannotBePlayedIsRefusedByItsFieldsRule) {
    struct Case {
        const char* what;
        const char* file;
        // Must match the file to the character, spacing and line breaks included: the side limits'
        // text spans two lines, so reformatting GameConfig.json would make `Replace` fail.
        const char* from;
        const char* to;
        // Found as a substring of the output, with list entries counted from 0:
        // "objects[1].position" would also be met by a line about "objects[1].position[2]", while
        // the longer form insists on the third coordinate.
        const char* field;
    } cases[] = {
        {"a runner that never moves", "GameConfig.json", "\"ForwardSpeed\": 10", "\"ForwardSpeed\": 0", "ForwardSpeed"},
        {"a runner that moves backwards", "GameConfig.json", "\"ForwardSpeed\": 10", "\"ForwardSpeed\": -3", "ForwardSpeed"},
        {"a free upgrade", "upgrades/CapacityUpgrade.json", "\"defaultPrice\": 50", "\"defaultPrice\": 0", "defaultPrice"},
        {"an upgrade that takes away", "upgrades/CapacityUpgrade.json", "\"increaseValue\": 1", "\"increaseValue\": -1",
         "increaseValue"},
        {"an upgrade the menu never shows", "upgrades/CapacityUpgrade.json", "\"saveKey\": \"Capacity\"",
         "\"saveKey\": \"Speed\"", "saveKey"},
        {"reversed side limits", "GameConfig.json", "-4.2,\n    4.2", "4.2,\n    -4.2", "SideLimits"},
        {"a negative body height", "GameConfig.json", "\"StickmanHeight\": 1.8", "\"StickmanHeight\": -1.8",
         "StickmanHeight"},
        {"a negative card delay", "GameConfig.json", "\"CollectDelay\": 0.2", "\"CollectDelay\": -0.2", "CollectDelay"},
        {"bullets that never land", "GameConfig.json", "\"BulletSpeed\": 30", "\"BulletSpeed\": 0", "BulletSpeed"},
        {"a band that stands still", "GameConfig.json", "\"BandForwardSpeed\": 10", "\"BandForwardSpeed\": 0",
         "BandForwardSpeed"},
        {"an age that takes no evolution", "stickmen/Age01.json", "\"Evolution\": 20", "\"Evolution\": 0", "Evolution"},
        {"an object far off the track", "scenes/Level1.json", "[0, 0, 15]", "[1e308, 0, 15]", "objects[1].position"},
        {"an object far behind the start", "scenes/Level1.json", "[0, 0, 15]", "[0, 0, -1e9]", "objects[1].position[2]"},
        {"a restart before the first chapter", "levels/LevelSystem.json", "\"restartChapterIndex\": 1",
         "\"restartChapterIndex\": -1", "restartChapterIndex"},
        {"a tutorial before the first level", "tutorials/TutorialManager.json", "\"level\": 0", "\"level\": -1",
         "tutorialData[0].level"},
        {"a zone without fog", "levels/Zoning.json", ", \"fog\": \"#cfeeff\"", "", "zones[0].fog"},
        {"a material without a colour", "materials/Dead.json", "\"color\"", "\"colour\"", "color"},
        {"a sound that ends before it starts", "audio/sfx_gate_hit.json", "\"length\": 0.12", "\"length\": -0.12", "length"},
    };
    // The lambda may hold `c` by reference because `ExpectRefusedByBoth` calls it before
    // returning, while the row is still in use.
    for (const auto& c : cases)
        ExpectRefusedByBoth(
            c.what, [&c](const std::string& content) { Replace(content + "/" + c.file, c.from, c.to); }, c.file, c.field);
}

TEST(Validate, TwoAssetsOfOneNameAreAProblemLineNotACrash) {
    // The duplicate is the level loader, which names other assets: its references
    // must go with it.
    const std::string dir = MakeTempDir("validate"), content = dir + "/content";
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // Only the name inside the file changes. The problem is expected under LevelLoader.json, the
    // file that had the name all along, and not under the edited Level2.json.
    Replace(content + "/levels/Level2.json", "\"name\": \"Level2\"", "\"name\": \"LevelLoader\"");
    auto check = RunProcess(STACKSHOT_BINARY, {"validate", "--content", content});
    EXPECT_EQ(check.exitCode, 1) << check.out << check.err;
    EXPECT_NE(check.out.find("LevelLoader.json: field \"name\": asset name \"LevelLoader\" is already used by"),
              std::string::npos)
        << check.out;
    std::filesystem::remove_all(dir);
}

TEST(Validate, ChaptersLongerThanTheBuildListAreTheDesignersProblemButTheGamePlaysLevel1Beyond) {
    const std::string dir = MakeTempDir("validate"), content = dir + "/content", prefs = dir + "/prefs.db";
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    WriteFile(content + "/levels/Level11.json",
              R"({ "type": "GameLevel", "name": "Level11", "sceneNameToLoad": "Level11" })");
    // The chapters now hold 11 levels, while BuildList.json is left alone and still has 10 level
    // scenes.
    Replace(content + "/levels/LevelSystem.json", "\"Level10\"]", "\"Level10\", \"Level11\"]");
    // One text for both programs: the validator must print it and exit 1, the game must print it
    // on its error stream and still exit 0.
    const std::string says = "the chapters hold 11 levels and the build list 10 level scenes: level 11 plays \"Level1\"";

    auto check = RunProcess(STACKSHOT_BINARY, {"validate", "--content", content});
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.out.find(says), std::string::npos) << check.out;

    {
        // The player stands at the eleventh level: the last of the second chapter.
        engine::SqlitePrefsStore store(prefs);
        // Both values count from 0: five levels in the first chapter plus index 5 in the second
        // give index 10, the eleventh level. The block closes the store before the game opens the
        // same file.
        store.SetInt("chapter", 1);
        store.SetInt("level", 5);
    }
    const std::string report = dir + "/report.jsonl";
    auto game = RunProcess(STACKSHOT_BINARY,
                           {"--headless", "--prefs", prefs, "--content", content, "--seconds", "1", "--report", report});
    EXPECT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(game.err.find(says), std::string::npos) << game.err;
    // The message alone would not show that the fallback happened; the report proves that Level1
    // was really loaded.
    EXPECT_NE(ReadFile(report).find(R"("scene":"Level1","loaded":true)"), std::string::npos) << ReadFile(report);
    std::filesystem::remove_all(dir);
}

TEST(Validate, LevelsThatLoadButCannotBePlayedAsMeantAreReportedByObject) {
    const std::string dir = MakeTempDir("validate"), content = dir + "/content";
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // The first level's minigame area gone (its stack's pieces have nowhere to go) and a
    // last finish row a strong tower runs through.
    Replace(content + "/scenes/Level1.json",
            "{\"kind\": \"MinigameArea\", \"name\": \"Minigame1\", \"position\": [0, 0, 122], \"bandLength\": 40},", "");
    // The closing bracket ties the match to the end of a list, so it is the last row that drops
    // from 10001 hit points to 50.
    Replace(content + "/scenes/Level1.json", "25, 10001]", "25, 50]");
    auto check = RunProcess(STACKSHOT_BINARY, {"validate", "--content", content});
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.out.find("Level1.json: amphora stack \"Amphorae1\" has no minigame area ahead"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("Level1.json: the finish field's last row has 50 hit points"), std::string::npos) << check.out;
    // Two edits, two lines: neither may bring a follow-on problem or hide the other.
    EXPECT_EQ(std::count(check.out.begin(), check.out.end(), '\n'), 2) << check.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace stackshot::test
