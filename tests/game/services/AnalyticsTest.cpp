// What the main scene reports over runs of the real game: the publisher's level
// reports and the progression events, in order, in the analytics log and at the
// collector; and nothing at all with a quiet reporter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "game/core/GameManager.h"
#include "game/net/HttpService.h"
#include "game/services/AnalyticsHandler.h"
#include "game/services/KestunReporter.h"
#include "game/services/Reporter.h"
#include "tests/game/net/LocalHttpServer.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

using nlohmann::json;

// Boots the whole game with the reporter's log going to a temporary file, which the tests read
// back line by line. The process id in the file name keeps test processes running side by side
// from writing to the same log.
struct ServicesAnalytics : test::GameFixture {
    std::string logPath;
    const engine::Vector2 kPlayfield{360, 900};

    void SetUp() override {
        GameFixture::SetUp();
        logPath = (std::filesystem::temp_directory_path() / ("stackshot-analytics-" + std::to_string(::getpid()) + ".jsonl"))
                      .string();
        KestunReporter::SetLogPath(logPath);
    }
    void TearDown() override {
        // Both settings belong to the class, not to this fixture, and would carry over into the
        // next test, so they are replaced before the file is removed.
        KestunReporter::SetLogPath("");
        KestunReporter::SetCollectorUrl("");
        std::filesystem::remove(logPath);
        GameFixture::TearDown();
    }
    // A log that was never written gives an empty list, which the quiet case relies on. A line
    // that is not valid JSON throws and fails the test.
    std::vector<json> LogLines() const {
        std::vector<json> out;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    // "sdk kind [status progression] level" of each line, for comparing at a glance.
    static std::vector<std::string> Summaries(const std::vector<json>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            std::string s = l.at("sdk").get<std::string>() + " " + l.at("kind").get<std::string>();
            // Publisher lines have no status, so the two extra words appear only for progression
            // lines: "publisher level_failed 3" against "game-analytics progression fail Level3
            // 3".
            if (l.contains("status")) s += " " + l["status"].get<std::string>() + " " + l["progression"].get<std::string>();
            out.push_back(s + " " + std::to_string(l.at("level").get<int>()));
        }
        return out;
    }
    void StartRun() { Tap(kPlayfield); }
    // Steps frames until no request is pending, with a short sleep in each round so that real time
    // passes for the network too. After 5000 rounds it gives up. The failed assertion leaves only
    // this helper, so the caller still runs on.
    void WaitForHttp() {
        auto& http = framework::HttpService::Current();
        for (int i = 0; i < 5000 && http.pendingCount() > 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(http.pendingCount(), 0);
    }
};

TEST_F(ServicesAnalytics, StartLossRestartAndWinOfLevelThreeAreReportedInOrder) {
    test::LocalHttpServer collector;
    KestunReporter::SetCollectorUrl(collector.Url("/collect"));
    // The stored level counts from zero: 2 here is reported as level 3.
    prefs.SetInt("level", 2);
    prefs.SetInt("virtualLevel", 2);
    Boot();
    UntilLevelLoaded();
    auto* handler = rt->scenes().FindObjectOfType<AnalyticsHandler>();
    ASSERT_NE(handler, nullptr);
    // A handler that subscribed again on enabling without having unsubscribed on disabling would
    // write each report twice and break the exact list below.
    handler->SetEnabled(false);  // enabled again: still one report per event
    handler->SetEnabled(true);
    StartRun();
    GameManager::Instance()->LoseGame();
    Click("RestartButton");
    UntilLevelLoaded(60);
    StartRun();
    GameManager::Instance()->WinGame();

    // Four events, each giving a publisher line followed by its progression line, make eight
    // lines. The restart counts as a new start of the same level.
    const std::vector<std::string> expected = {
        "publisher level_started 3",   "game-analytics progression start Level3 3",
        "publisher level_failed 3",    "game-analytics progression fail Level3 3",
        "publisher level_started 3",   "game-analytics progression start Level3 3",
        "publisher level_completed 3", "game-analytics progression complete Level3 3",
    };
    // Read before waiting for the network: the log must be complete without any answer from the
    // collector.
    const auto lines = LogLines();
    EXPECT_EQ(Summaries(lines), expected);

    WaitForHttp();
    std::vector<json> posted;
    for (const auto& r : collector.Requests()) {
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        posted.push_back(json::parse(r.body));
    }
    // Requests may arrive in a different order than they were sent, so they are sorted by sequence
    // number before being compared with the log as whole objects.
    std::sort(posted.begin(), posted.end(), [](const json& a, const json& b) { return a.at("seq") < b.at("seq"); });
    EXPECT_EQ(posted, lines) << "the collector gets every line of the log";
}

TEST_F(ServicesAnalytics, AQuietReporterSendsNothing) {
    test::LocalHttpServer collector;
    KestunReporter::SetCollectorUrl(collector.Url("/collect"));
    Boot();
    UntilLevelLoaded();
    auto* handler = rt->scenes().FindObjectOfType<AnalyticsHandler>();
    ASSERT_NE(handler, nullptr);
    auto quiet = db->LoadAll<QuorvReporter>();
    ASSERT_FALSE(quiet.empty());
    // Swapped in after the level has loaded but before the run starts. The empty log at the end
    // therefore also shows that loading alone reports nothing.
    handler->reporter = quiet.front();
    StartRun();
    GameManager::Instance()->WinGame();
    // A few frames give a request that was wrongly queued the chance to show up in the checks
    // below.
    Frames(5);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(framework::HttpService::Current().pendingCount(), 0) << "no request was sent";
    EXPECT_TRUE(collector.Requests().empty());
}

}  // namespace
}  // namespace stackshot::test
