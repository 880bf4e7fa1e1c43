// Whole runs of the real binary on the shipped levels: a run steered by hand
// through the gates, the tower's volleys after it changed, and the autoplay
// over the first chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

struct Played {
    std::vector<std::string> events;
    nlohmann::json summary;
    std::string out;
    std::vector<int> volleys;  // shots per frame that fired any, from GameStart to GameEnd
};

struct TrackRunTest : ::testing::Test {
    std::string dir = MakeTempDir("track-run");
    std::string prefs = dir + "/prefs.db";

    Played Play(std::vector<std::string> args) {
        const std::string report = dir + "/report.jsonl";
        args.insert(args.begin(), {"--headless", "--prefs", prefs, "--content", STACKSHOT_CONTENT_DIR, "--report", report});
        auto r = RunProcess(STACKSHOT_BINARY, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        Played run;
        run.out = r.out;
        std::istringstream in(ReadFile(report));
        bool running = false;
        long lastShotFrame = -1;
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            auto j = nlohmann::json::parse(line);
            if (j.contains("summary")) run.summary = j["summary"];
            else if (j.contains("event")) run.events.push_back(j["event"]);
            if (j.value("event", "") == "GameStart") running = true;
            if (j.value("event", "") == "GameEnd") running = false;
            if (running && j.contains("shot")) {
                const long frame = j["frame"];
                if (frame != lastShotFrame) run.volleys.push_back(0);
                ++run.volleys.back();
                lastShotFrame = frame;
            }
        }
        return run;
    }
    Played PlayScript(const std::string& script, std::vector<std::string> args = {}) {
        WriteFile(dir + "/script.txt", script);
        args.insert(args.end(), {"--script", dir + "/script.txt"});
        return Play(args);
    }
    // A copy of the content whose first level is `objects` (layout lines) on a 200-unit track.
    std::string ContentWithFirstLevel(const std::string& objects) {
        const std::string content = dir + "/content";
        std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        WriteFile(content + "/scenes/Level1.json",
                  R"({"type": "LevelLayout", "name": "Level1Layout", "scene": "Level1", "length": 200, "objects": [
                     {"kind": "Floor", "position": [0, 0, -20], "length": 260},)" +
                      objects + "]}");
        return content;
    }
};

// Pressed once and held straight ahead: the run starts and the tower goes down the middle.
const std::string kRunStraight = "0.5 press 360 900\n0.6 release\n";

TEST_F(TrackRunTest, ASteeredFirstLevelIsWonAtTheFinishFieldAndTheSignKeepsItsPlace) {
    // One press held down: through the left gate of the first pair, the right one of the second.
    Played run = PlayScript(
        "on LevelLoaded+0.5 press 360 900\n"
        "on GameStart+3.5 drag -80\n"
        "on GameStart+8.5 drag 80\n"
        "on GameStart+14 drag 80\n"
        "on GameWon+0.8 quit\n");
    const auto& e = run.events;
    const auto finish = std::find(e.begin(), e.end(), "ReachedFinish");
    const auto won = std::find(e.begin(), e.end(), "GameWon");
    ASSERT_NE(won, e.end());
    // If ReachedFinish is missing, find returns the end, which is not before the win, so this
    // fails as it should.
    EXPECT_LT(finish, won);
    EXPECT_EQ(std::count(e.begin(), e.end(), "GameLost"), 0);

    const auto& track = run.summary["track"];
    int passed = 0;
    // Adds up the passes over all gate kinds, since which kind stands on which side does not
    // matter here.
    for (auto& [name, gate] : track["gates"].items()) passed += gate["passed"].get<int>();
    EXPECT_EQ(passed, 2) << track;  // one gate of each pair
    EXPECT_GT(track["capacityFromAmphorae"].get<double>(), 0);
    ASSERT_FALSE(track["minigamePayouts"].empty());
    EXPECT_GE(track["minigamePayouts"][0]["stickmen"].get<int>(), 1);
    EXPECT_GT(track["hexagonsDestroyed"].get<int>(), 0);
    EXPECT_GT(track["finishMoney"].get<double>(), 0);
    // At least, not equal: money from the track itself may come on top of the finish money.
    EXPECT_GE(run.summary["currency"].get<double>(), track["finishMoney"].get<double>());
    const double highScore = track["highScore"];
    EXPECT_GT(highScore, 0);

    // The second launch plays nothing, so its high score can only come from the prefs.
    Played next = PlayScript("on LevelLoaded+0.3 quit\n");
    EXPECT_EQ(next.summary["track"]["highScore"], highScore);
    // The sign stands at a z equal to the score, which makes the score a distance along the track.
    EXPECT_EQ(next.summary["track"]["highScoreSignZ"], highScore);
}

TEST_F(TrackRunTest, AfterAPurchaseThatRaisesTheAgeEveryStickmanOfTheTowerFires) {
    {
        engine::SqlitePrefsStore store(prefs);
        store.SetInt("Capacitylevel", 20);  // three stickmen
        store.SetInt("Evolutionlevel", 9);  // one purchase short of the second age
        store.SetFloat("currency", 1000);
    }
    Played run = PlayScript("0.2 buy Evolution\n" + kRunStraight + "5.5 quit\n");
    ASSERT_EQ(run.summary["tower"]["count"], 3) << run.summary["tower"];
    EXPECT_EQ(run.summary["tower"]["stickmen"][2]["age"], 2);
    ASSERT_GE(run.volleys.size(), 5u);
    EXPECT_EQ(run.volleys, std::vector<int>(run.volleys.size(), 3));
}

TEST_F(TrackRunTest, AStickmanReplacedByACardAndPaidOutAgainByAMinigameJoinsTheTower) {
    // Each stack pays a place or two, each area pays them out as stickmen of the first
    // age; the card replaces the first one paid, the lowest under a tower of the second age.
    engine::SqlitePrefsStore(prefs).SetInt("Evolutionlevel", 10);
    const std::string content = ContentWithFirstLevel(R"(
        {"kind": "AmphoraStack", "name": "Stack1", "position": [0, 0, 30], "health": 3, "jars": 1},
        {"kind": "MinigameArea", "name": "Minigame1", "position": [0, 0, 50], "bandLength": 30},
        {"kind": "StickmanCard", "name": "Replace", "position": [0, 0, 70], "cardAge": 2, "cardType": "Replace"},
        {"kind": "AmphoraStack", "name": "Stack2", "position": [0, 0, 100], "health": 3, "jars": 1},
        {"kind": "MinigameArea", "name": "Minigame2", "position": [0, 0, 120], "bandLength": 30},
        {"kind": "FinishLine", "position": [0, 0, 150]},
        {"kind": "FinishField", "name": "Field", "position": [0, 0, 158], "rows": 2, "healths": [1, 10001]})");
    Played run = PlayScript(kRunStraight + "on ReachedFinish+0.5 quit\n", {"--content", content});
    const auto& payouts = run.summary["track"]["minigamePayouts"];
    ASSERT_EQ(payouts.size(), 2u) << payouts;
    const int tower = run.summary["tower"]["count"];
    EXPECT_EQ(tower, 1 + payouts[0]["stickmen"].get<int>() + payouts[1]["stickmen"].get<int>()) << payouts;
    ASSERT_FALSE(run.volleys.empty());
    EXPECT_EQ(run.volleys.back(), tower) << ::testing::PrintToString(run.volleys);
    EXPECT_GE(tower, 3);
}

TEST_F(TrackRunTest, ALevelGateRaisesTheWholeTowersAgeForTheRestOfTheRunOnly) {
    engine::SqlitePrefsStore(prefs).SetInt("Capacitylevel", 20);  // three stickmen of the first age
    const std::string content = ContentWithFirstLevel(R"(
        {"kind": "Gate", "name": "Level", "position": [0, 0, 40], "gateType": "Evolution", "value": 2, "increaseRate": 0},
        {"kind": "FinishLine", "position": [0, 0, 150]},
        {"kind": "FinishField", "name": "Field", "position": [0, 0, 158], "rows": 2, "healths": [1, 10001]})");
    Played run = PlayScript(kRunStraight + "on ReachedFinish+0.5 quit\n", {"--content", content});
    ASSERT_EQ(run.summary["track"]["gates"]["LEVEL"]["passed"], 1) << run.summary["track"];
    const auto& tower = run.summary["tower"];
    ASSERT_EQ(tower["count"], 3) << tower;
    for (const auto& member : tower["stickmen"]) EXPECT_EQ(member["age"], 3) << tower;
    ASSERT_FALSE(run.volleys.empty());
    EXPECT_EQ(run.volleys.back(), 3) << ::testing::PrintToString(run.volleys);

    Played next = PlayScript("0.3 quit\n", {"--content", content});
    for (const auto& member : next.summary["tower"]["stickmen"]) EXPECT_EQ(member["age"], 1) << next.summary["tower"];
}

TEST_F(TrackRunTest, TheAutoplayWinsTheFirstChapterGrowingAndEarningMoreEachLevelTheSameWayTwice) {
    Played first = Play({"--autoplay", "--levels", "5", "--seed", "3"});
    const auto& results = first.summary["autoplay"];
    // Stops here on a wrong count, because the checks below index the results up to 4.
    ASSERT_EQ(results.size(), 5u);
    double previousMoney = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        SCOPED_TRACE(r.dump());
        EXPECT_EQ(r["level"], static_cast<int>(i) + 1);
        EXPECT_EQ(r["result"], "won");
        // Starting from 0, the first level has to earn something and each later one more than the
        // level before it.
        EXPECT_GT(r["moneyEarned"].get<double>(), previousMoney);
        previousMoney = r["moneyEarned"];
    }
    EXPECT_GT(results[4]["towerSize"].get<int>(), results[0]["towerSize"].get<int>());
    EXPECT_FALSE(results[1]["upgradesBought"].empty());  // the first win pays for upgrades
    EXPECT_NE(first.out.find("level  result  seconds"), std::string::npos) << first.out;

    // Without this the second autoplay would start with the money, upgrades and level of the
    // first, and its results could not be the same.
    std::filesystem::remove(prefs);
    Played again = Play({"--autoplay", "--levels", "5", "--seed", "3"});
    // Compares the complete results, so the same seed on fresh prefs has to repeat each recorded
    // value of all five levels.
    EXPECT_EQ(again.summary["autoplay"], results);
}

TEST_F(TrackRunTest, OverBothChaptersTheAutoplayWinsEveryLevelWithTheTowerAndTheMoneyStillGrowing) {
    Played run = Play({"--autoplay", "--levels", "10", "--seed", "1"});
    const auto& results = run.summary["autoplay"];
    ASSERT_EQ(results.size(), 10u);
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        SCOPED_TRACE(r.dump());
        EXPECT_EQ(r["result"], "won");
        if (i == 0) continue;
        EXPECT_GT(r["moneyEarned"].get<double>(), results[i - 1]["moneyEarned"].get<double>());
        EXPECT_GT(r["towerSize"].get<int>(), results[i - 1]["towerSize"].get<int>());  // capacity keeps paying
    }
}

}  // namespace
}  // namespace stackshot::test
