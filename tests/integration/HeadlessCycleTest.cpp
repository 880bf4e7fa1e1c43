// Drives the real binary through whole run cycles across launches.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// Runs the game binary headless with a timed input script and a preferences file, then checks its
// exit code, its error output, the JSON lines it reports and the values it stored. Most tests go
// through Play, which writes the script, runs the process and hands the report to ParseReport.
// Launches within one test share a preferences file, which is how progress and money carry over.
// The kill test starts the process itself, since it has to act while the game is still running.
struct Report {
    std::vector<nlohmann::json> lines;
    nlohmann::json summary;
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.contains("event")) out.push_back(l["event"]);
        return out;
    }
    // The run cycle's own events, without what the tower and the track raise.
    std::vector<std::string> CycleEvents() const {
        std::vector<std::string> out;
        for (auto& e : Events())
            if (e == "LevelLoaded" || e == "GameStart" || e == "GameWon" || e == "GameLost" || e == "GameEnd")
                out.push_back(e);
        return out;
    }
};

// The report holds one JSON value per line. The line with a "summary" key is kept apart, the
// others stay in order, and text that is not JSON throws and so fails the test.
Report ParseReport(const std::string& text) {
    Report r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        auto j = nlohmann::json::parse(line);
        if (j.contains("summary")) r.summary = j["summary"];
        else r.lines.push_back(j);
    }
    return r;
}

// The directory is made anew for each test, so a test starts without stored progress.
struct HeadlessCycleTest : ::testing::Test {
    std::string dir = MakeTempDir("cycle");
    std::string prefs = dir + "/prefs.db";

    // Script and report are overwritten by each call, while prefs stays. A wrong exit code is
    // recorded but the report is still parsed, so the caller's checks run as well.
    Report Play(const std::string& script, int expectedExit = 0) {
        std::string scriptPath = dir + "/script.txt", reportPath = dir + "/report.jsonl";
        WriteFile(scriptPath, script);
        auto r = RunProcess(STACKSHOT_BINARY, {"--headless", "--prefs", prefs, "--content", STACKSHOT_CONTENT_DIR,
                                               "--script", scriptPath, "--report", reportPath});
        EXPECT_EQ(r.exitCode, expectedExit) << r.err;
        return ParseReport(ReadFile(reportPath));
    }
};

// Times count from the named event. The click waits 1.5 s because the success panel with the
// button appears 1 s after the win.
const std::string kWinAndContinue =
    "on LevelLoaded+0.5 press 360 900\n"
    "on LevelLoaded+0.6 release\n"
    "on GameStart+1 win\n"
    "on GameWon+1.5 click ContinueButton\n";

TEST_F(HeadlessCycleTest, TwoWinsAndARestartAcrossTwoLaunchesOnOnePrefsFile) {
    // The quit must answer the second LevelLoaded. On the first it would end the run after 1 s,
    // before the win, and the expected list would stop short.
    Report first = Play(kWinAndContinue + "on LevelLoaded+1 quit   # the reloaded main scene's\n");
    std::vector<std::string> expected{"LevelLoaded", "GameStart", "GameWon", "GameEnd", "LevelLoaded"};
    EXPECT_EQ(first.CycleEvents(), expected);
    EXPECT_EQ(first.summary["levelText"], "Level 2");
    // Stored levels count from 0: one win stores 1, which is shown as "Level 2".
    EXPECT_EQ(first.summary["prefs"]["level"], 1);
    EXPECT_EQ(first.summary["prefs"]["chapter"], 0);
    EXPECT_EQ(first.summary["prefs"]["virtualLevel"], 1);
    // The success panel came one second after the win, the main menu after the reload.
    double wonAt = -1, successAt = -1;
    for (auto& l : first.lines) {
        if (l.value("event", "") == "GameWon") wonAt = l["t"];
        // The panel's name is tested first, so "shown" is read just from lines about this panel.
        if (l.value("panel", "") == "Success" && l["shown"] == true) successAt = l["t"];
    }
    // If neither line was found, both values are still -1 and the difference of 0 fails the check.
    EXPECT_NEAR(successAt - wonAt, 1.0, 0.02);

    // Second launch: the stored progression shows level 2; win again, then lose and restart.
    Report second = Play(kWinAndContinue +
                         "on LevelLoaded+0.2 press 360 900\n"
                         "on LevelLoaded+0.3 release\n"
                         "on GameStart+0.5 lose\n"
                         "on GameLost+0.5 click RestartButton\n"
                         "on LevelLoaded+0.5 quit\n");
    ASSERT_FALSE(second.lines.empty());
    EXPECT_EQ(second.summary["levelText"], "Level 3");
    // This launch began at 1; its win makes 2 and the loss after it changes nothing.
    EXPECT_EQ(second.summary["prefs"]["level"], 2);
    EXPECT_EQ(second.summary["prefs"]["virtualLevel"], 2);
    auto events = second.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "GameLost"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelLoaded"), 3);
    // Scenes: Game, Level2, then Game + Level3 twice (continue, restart).
    int level3Loads = 0;
    for (auto& l : second.lines)
        if (l.value("scene", "") == "Level3" && l["loaded"] == true) ++level3Loads;
    EXPECT_EQ(level3Loads, 2);
}

TEST_F(HeadlessCycleTest, RestartingInsideAMinigameAreaRaisesNoExitIntoTheUnloadedScene) {
    // Level1's minigame area takes about a third of a second to cross.
    Report r = Play(
        "on LevelLoaded+0.5 press 360 900\n"
        "on LevelLoaded+0.6 release\n"
        "on MinigameEnter+0.05 click InGameRestartButton\n"
        "on LevelLoaded+1 quit\n");
    auto events = r.Events();
    auto entered = std::find(events.begin(), events.end(), "MinigameEnter");
    // The search below starts at this position, so it has to be a real element.
    ASSERT_NE(entered, events.end());
    EXPECT_EQ(std::find(entered, events.end(), "MinigameExit"), events.end());
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelLoaded"), 2);
    EXPECT_EQ(r.summary["status"], "Menu");
}

TEST_F(HeadlessCycleTest, ARunWithoutHitsSummarisesThemAsAnEmptyObject) {
    Report r = Play("0.5 quit\n");
    EXPECT_EQ(r.summary["shots"]["fired"], 0);
    // An empty object and null are different values in JSON, so a summary that leaves the hits
    // null fails here.
    EXPECT_EQ(r.summary["shots"]["hits"], nlohmann::json::object());
}

TEST_F(HeadlessCycleTest, ABadScriptLineStopsWithItsNumber) {
    WriteFile(dir + "/bad.txt", "# comment\n1 press 360\n");
    auto r = RunProcess(STACKSHOT_BINARY, {"--headless", "--prefs", prefs, "--script", dir + "/bad.txt"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("script line 2"), std::string::npos) << r.err;
}

TEST_F(HeadlessCycleTest, BrokenContentFailsAtStartUpWithOneLineNamingTheFile) {
    std::string content = dir + "/content";
    // The test damages a copy and leaves the real content as it is for other tests.
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::string config = ReadFile(content + "/GameConfig.json");
    auto at = config.find("\"MaxStickmanCount\": 12");
    ASSERT_NE(at, std::string::npos);
    // 22 is the length of the text searched for above, quotes included. The result is still valid
    // JSON, but with a string where a number belongs.
    config.replace(at, 22, "\"MaxStickmanCount\": \"ten\"");
    WriteFile(content + "/GameConfig.json", config);
    auto r = RunProcess(STACKSHOT_BINARY, {"--headless", "--prefs", prefs, "--content", content, "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("GameConfig.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("MaxStickmanCount"), std::string::npos) << r.err;
    // One newline means one line of output, with no further messages after the first.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(HeadlessCycleTest, AKilledProcessLeavesEveryValueWrittenBeforeTheKill) {
    // Win and continue, then keep running until killed.
    WriteFile(dir + "/s.txt",
              "on LevelLoaded+0.1 press 360 900\non LevelLoaded+0.2 release\non GameStart+0.2 win\n"
              "on GameWon+1.1 click ContinueButton\n");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The report goes to "-", the standard output, which now leads into the pipe.
        dup2(ready[1], 1);
        execl(STACKSHOT_BINARY, STACKSHOT_BINARY, "--headless", "--prefs", prefs.c_str(), "--content", STACKSHOT_CONTENT_DIR,
              "--script", (dir + "/s.txt").c_str(), "--report", "-", "--seconds", "100000", static_cast<char*>(nullptr));
        // Reached when execl fails. _exit ends the child without running the exit handlers and
        // buffers it copied from the test process.
        _exit(127);
    }
    // While the parent holds the write end, read would never see the end of the stream and would
    // block if the game stopped early.
    close(ready[1]);
    // Wait until the report shows the second LevelLoaded: everything was written by then.
    std::string seen;
    char buf[4096];
    int loaded = 0;
    while (loaded < 2) {
        ssize_t n = read(ready[0], buf, sizeof buf);
        ASSERT_GT(n, 0) << "the game ended early";
        seen.append(buf, static_cast<size_t>(n));
        // Counted afresh over all the text so far, because a read may end in the middle of an
        // event name that the next one completes.
        loaded = 0;
        for (size_t p = 0; (p = seen.find("\"LevelLoaded\"", p)) != std::string::npos; ++p) ++loaded;
    }
    // SIGKILL cannot be caught, so the game gets no chance to save anything on its way out.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the process is really gone before its preferences file is opened here.
    waitpid(pid, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    engine::SqlitePrefsStore store(prefs);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_EQ(store.GetInt("virtualLevel"), 1);
    EXPECT_EQ(store.GetInt("chapter"), 0);
}

}  // namespace
}  // namespace stackshot::test

namespace stackshot::test {
namespace {

TEST_F(HeadlessCycleTest, MoneyOnTheTrackIsPaidPerPickupAndKeptForTheNextLaunch) {
    // One press, then straight ahead to the finish: the first level's money lies on the way.
    Report run = Play("on LevelLoaded+0.5 press 360 900\non LevelLoaded+0.6 release\non GameWon+0.1 quit\n");
    auto events = run.Events();
    long pickups = std::count(events.begin(), events.end(), "EarnedMoney");
    ASSERT_GT(pickups, 0);
    ASSERT_EQ(std::count(events.begin(), events.end(), "GameWon"), 1);
    // 50 per pickup plus the income upgrade's 2.5, truncated: 52 each, and what
    // a money gate on the way gave (its value, raised by the shots it took).
    const auto& gates = run.summary["track"]["gates"];
    // The JSON is const here, and reading a missing key from it with [] is not allowed, so the key
    // is checked first.
    const double fromGates = gates.contains("MONEY") ? gates["MONEY"]["value"].get<double>() : 0.0;
    // For example, 3 pickups and a gate worth 10 give 52 * 3 + 10 = 166.
    const double expected = 52.0 * static_cast<double>(pickups) + fromGates;
    EXPECT_EQ(run.summary["currency"], expected);
    EXPECT_EQ(run.summary["prefs"]["currency"], expected);
    Report next = Play("on LevelLoaded+0.1 quit\n");
    EXPECT_EQ(next.summary["currency"], expected);
}

TEST_F(HeadlessCycleTest, BuyingAnUpgradeSpendsItsPriceOnlyWhenAffordable) {
    Report broke = Play("0.1 buy Income\n0.2 quit\n");
    // Nothing has been earned yet, so the purchase is refused and the level stays at 1.
    EXPECT_EQ(broke.summary["upgrades"][3]["level"], 1);
    // This run earns the money: one pickup brings 52, more than the 40 the upgrade costs.
    Play("on LevelLoaded+0.5 press 360 900\non LevelLoaded+0.6 release\non GameWon+0.1 quit\n");
    Report rich = Play("on LevelLoaded+0.1 quit\n");
    double before = rich.summary["currency"];
    Report bought = Play("0.1 buy Income\n0.2 quit\n");
    EXPECT_EQ(bought.summary["currency"], before - 40);
    for (auto& u : bought.summary["upgrades"]) {
        if (u["saveKey"] == "Income") {
            EXPECT_EQ(u["level"], 2);
        }
    }
}

}  // namespace
}  // namespace stackshot::test

namespace stackshot::test {
namespace {

// The report is read in order, so whether GameStart has been seen yet tells a stickman placed at
// the start from one gained during the run.
TEST_F(HeadlessCycleTest, TheTowerFiresFromTheStartToTheEndHitsTargetsAndTakesACard) {
    Report run = Play("on LevelLoaded+0.5 press 360 900\non LevelLoaded+0.6 release\non GameWon+0.5 quit\n");
    double start = -1, end = -1, firstShot = -1, lastShot = -1;
    int added = 0, addedInRun = 0;
    std::set<std::string> hitKinds;
    for (auto& l : run.lines) {
        double t = l["t"];
        std::string event = l.value("event", "");
        if (event == "GameStart") start = t;
        if (event == "GameEnd") end = t;
        // The conditional picks which counter to increase: added until start is set, addedInRun
        // from then on.
        if (event == "StickmanAdded") ++(start >= 0 ? addedInRun : added);
        if (l.contains("shot")) {
            if (firstShot < 0) firstShot = t;
            lastShot = t;
        }
        if (l.contains("hit")) hitKinds.insert(l["hit"].get<std::string>());
    }
    ASSERT_GE(start, 0);
    // Also fails when GameEnd never came, as end is then still -1.
    ASSERT_GT(end, start);
    EXPECT_EQ(added, 1);       // the main stickman, at capacity 1
    EXPECT_GE(addedInRun, 1);  // the Add card on the way
    // Without a shot firstShot stays -1 and fails here; the lastShot check alone would let that
    // pass.
    EXPECT_GT(firstShot, start);
    EXPECT_LT(lastShot, end);
    EXPECT_TRUE(hitKinds.count("Gate")) << "the gates on the way";
    EXPECT_TRUE(hitKinds.count("CumulativeDamage")) << "the card's meter";
    EXPECT_TRUE(hitKinds.count("FinishObject")) << "the finish field";
    EXPECT_GT(run.summary["shots"]["fired"].get<int>(), 10);
}

}  // namespace
}  // namespace stackshot::test
