// What the HTTP helper does with posts that go wrong, against real servers on
// the loopback interface: one log line for each failed, refused or dropped post
// that names where it went but no secret, and a collector that never answers
// holds only a few connections while the newest posts keep their turn.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/net/HttpService.h"
#include "game/net/Post.h"
#include "tests/game/net/LocalHttpServer.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

struct HttpFailures : ::testing::Test {
    engine::Runtime rt;
    std::vector<std::string> logged;

    void SetUp() override {
        HttpService::Current().SetProblemLog([this](std::string_view line) { logged.emplace_back(line); });
    }
    // Runs frames until `done` holds (a few seconds at most; no time is measured).
    template <class Done>
    void Until(Done done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            rt.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(HttpFailures, EachFailedOrRefusedPostIsOneLineWithoutCredentialsQueryOrHeaderValues) {
    LocalHttpServer failing(500, "broken"), healthy(200, "ok");
    const auto withSecrets = [](const std::string& url) {
        const size_t host = url.find("://") + 3;
        return url.substr(0, host) + "player:s3cret@" + url.substr(host) + "?key=s3cret";
    };
    struct Case {
        const char* what;
        std::string url;
        std::map<std::string, std::string> headers;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"an error status", withSecrets(failing.Url("/collect")), {{"Authorization", "Bearer s3cret"}}, "HTTP 500"},
        {"a refused connection",
         withSecrets("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/collect"),
         {{"Authorization", "Bearer s3cret"}},
         "failed: "},
        {"a header that would split the request",
         withSecrets(healthy.Url("/collect")),
         {{"X-Token", "s3cret\r\nX-Injected: 1"}},
         "X-Token"},
        {"not a web address", withSecrets("ftp://127.0.0.1/data"), {}, "not an http or https address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        Post(c.url, "{}", c.headers).Process();
        Until([] { return HttpService::Current().pendingCount() == 0; });
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("HTTP post to "), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(c.says), std::string::npos) << logged[0];
        EXPECT_EQ(logged[0].find("s3cret"), std::string::npos) << logged[0];
        EXPECT_EQ(logged[0].find('\n'), std::string::npos) << logged[0];
    }
    EXPECT_NE(logged[0].find("ftp://127.0.0.1/data failed"), std::string::npos) << "the line still says where it went";
    logged.clear();
    Post(healthy.Url("/collect"), "{}", {}).Process();
    Until([] { return HttpService::Current().pendingCount() == 0; });
    EXPECT_TRUE(logged.empty()) << "a post that arrives is not a problem";
    EXPECT_EQ(HttpService::Current().failedCount(), cases.size());
}

TEST_F(HttpFailures, ACollectorThatNeverAnswersHoldsAFewConnectionsAndTheOldestWaitingPostsAreDropped) {
    LocalHttpServer silent{LocalHttpServer::Silent{}};
    constexpr size_t kExtra = 3;
    constexpr size_t kSent = HttpWorker::kMaxInFlight + HttpWorker::kMaxWaiting + kExtra;
    std::vector<std::string> errors(kSent);
    for (size_t i = 0; i < kSent; ++i) {
        Post post(silent.Url("/collect"), "{\"n\":" + std::to_string(i) + "}", {});
        post.Subscribe([](const std::string&) {}, [&errors, i](const NetworkError& e) { errors[i] = e.message; });
        post.Process();
    }
    auto& http = HttpService::Current();
    EXPECT_EQ(http.droppedCount(), kExtra);
    Until([&] { return silent.Connections() == static_cast<int>(HttpWorker::kMaxInFlight) && logged.size() == kExtra; });
    // More frames give the worker every chance to open more than it may.
    for (int i = 0; i < 30; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(silent.Connections(), static_cast<int>(HttpWorker::kMaxInFlight));
    ASSERT_EQ(logged.size(), kExtra);
    for (const auto& line : logged) EXPECT_NE(line.find("dropped unsent"), std::string::npos) << line;
    // The dropped ones are among the oldest (which exactly depends on how many the
    // worker had taken on by then); the newest all keep their turn.
    size_t dropped = 0;
    for (size_t i = 0; i < kSent; ++i)
        if (errors[i].find("dropped unsent") != std::string::npos) {
            ++dropped;
            EXPECT_LT(i, HttpWorker::kMaxInFlight + kExtra) << "post " << i;
        }
    EXPECT_EQ(dropped, kExtra);
    EXPECT_EQ(http.pendingCount(), static_cast<int>(kSent - kExtra));
}

}  // namespace
}  // namespace stackshot::test
