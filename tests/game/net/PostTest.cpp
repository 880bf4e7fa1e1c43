// The HTTP helper against a real server on the loopback interface: what the
// server receives, and what the subscribers hear, on the main thread, through
// the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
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

// What one operation's subscribers heard.
struct Heard {
    std::vector<std::string> values;
    std::vector<NetworkError> errors;
    int completions = 0;
    bool offMainThread = false;

    // The callbacks keep a pointer to this object, so it must outlive the delivery of the answer.
    // The thread that calls Listen counts as the main one.
    void Listen(Post& post) {
        const auto main = std::this_thread::get_id();
        post.Subscribe(
            [this, main](const std::string& text) {
                values.push_back(text);
                // Once set, the flag stays set, so a single call on the wrong thread is enough to
                // fail the test.
                offMainThread |= std::this_thread::get_id() != main;
            },
            [this, main](const NetworkError& e) {
                errors.push_back(e);
                offMainThread |= std::this_thread::get_id() != main;
            },
            [this] { ++completions; });
    }
};

// Owns the runtime whose frames deliver the answers. Without calls to Step the subscribers would
// hear nothing.
struct FrameworkPost : ::testing::Test {
    engine::Runtime rt;

    // Runs frames until every request sent has been answered (a few seconds at most).
    void UntilAnswered() {
        auto& http = HttpService::Current();
        for (int i = 0; i < 5000 && http.pendingCount() > 0; ++i) {
            rt.Step(1.0f / 60.0f);
            // Gives the network threads real time to work; the frames alone would be over too
            // quickly.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_EQ(http.pendingCount(), 0) << "no answer came";
    }
};

TEST_F(FrameworkPost, ToStringNamesTheOperationAndItsAddress) {
    EXPECT_EQ(Post("https://collect.example/v1?a=1").ToString(), "HttpRequest: Post - url: https://collect.example/v1?a=1");
}

TEST_F(FrameworkPost, SendsBodyAndHeadersAsGivenAndPassesTheAnswerOnWithoutCompleting) {
    // Holds characters of two, three and four bytes, so a length counted in characters instead of
    // bytes would cut the body short.
    const std::string utf8 = "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x8E\xAF {\"level\":3}";
    struct Case {
        const char* name;
        // A function instead of a finished Post, because the port is known only once the case's
        // own server is running.
        std::function<std::unique_ptr<Post>(const std::string& url)> make;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    const std::vector<Case> cases = {
        {"body and headers",
         [&](const std::string& url) {
             return std::make_unique<Post>(
                 url, utf8,
                 std::map<std::string, std::string>{{"Content-Type", "application/json"}, {"X-Game-Token", "a b:c"}});
         },
         utf8,
         {{"Content-Type", "application/json"}, {"X-Game-Token", "a b:c"}}},
        {"address only", [](const std::string& url) { return std::make_unique<Post>(url); }, "0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so the list of requests holds just the one sent here.
        LocalHttpServer server(200, "r\xC3\xA9ponse");
        auto post = c.make(server.Url("/collect"));
        Heard heard;
        heard.Listen(*post);
        post->Process();
        EXPECT_TRUE(heard.values.empty()) << "an answer is never heard inside Process";
        UntilAnswered();

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].target, "/collect");
        EXPECT_EQ(requests[0].body, c.body);
        for (const auto& [name, value] : c.headers) EXPECT_EQ(requests[0].Header(name), value) << name;
        // A client that sends Expect may wait for an interim answer before the body, and this
        // server sends none.
        EXPECT_EQ(requests[0].Header("Expect"), "");

        EXPECT_EQ(heard.values, std::vector<std::string>{"r\xC3\xA9ponse"});
        EXPECT_TRUE(heard.errors.empty());
        // An answer is passed on as a value, but the stream stays open: no completion follows it.
        EXPECT_EQ(heard.completions, 0);
        EXPECT_FALSE(heard.offMainThread);
    }
}

TEST_F(FrameworkPost, FailuresReachTheSubscribersAsOneErrorAndNothingElse) {
    LocalHttpServer failing(500, "broken");
    LocalHttpServer healthy(200, "ok");
    struct Case {
        const char* name;
        std::string url;
        std::map<std::string, std::string> headers;
        // The HTTP status, or 0 when no answer came at all, as with a refused connection or a
        // request that was never sent.
        long status;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"error status", failing.Url("/x"), {}, 500, "broken"},
        {"refused connection", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", {}, 0, ""},
        {"header that would split the request", healthy.Url("/x"), {{"X-Name", "a\r\nX-Injected: 1"}}, 0, ""},
        {"not a web address", "file:///etc/hostname", {}, 0, ""},
    };
    // Each failure must arrive once, as an error with a message. Only the status 500 case has a
    // reply, so only there are status and text filled in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Post post(c.url, "{}", c.headers);
        Heard heard;
        heard.Listen(post);
        post.Process();
        // Also used for the requests turned down before sending, so their error too may arrive in
        // a later frame.
        UntilAnswered();
        EXPECT_TRUE(heard.values.empty());
        ASSERT_EQ(heard.errors.size(), 1u);
        EXPECT_EQ(heard.errors[0].status, c.status);
        EXPECT_EQ(heard.errors[0].text, c.text);
        EXPECT_FALSE(heard.errors[0].message.empty());
        EXPECT_EQ(heard.completions, 0) << "an error ends the stream";
        EXPECT_FALSE(heard.offMainThread);
    }
    // Two cases could have reached a server, but only the one with the line break in its header
    // was aimed at this one, so its list must stay empty.
    EXPECT_TRUE(healthy.Requests().empty()) << "a request with a broken header must not leave";
}

TEST_F(FrameworkPost, AnOperationGoneBeforeItsAnswerStillReachesItsSubscribers) {
    LocalHttpServer server(200, "late");
    // Declared outside the block, because the callbacks write to it after the Post is gone.
    Heard heard;
    {
        Post post(server.Url("/b"));
        heard.Listen(post);
        post.Process();
    }  // the object ends here, before any answer
    // The request has to keep its own hold on the subscribers, since the Post they were registered
    // with no longer exists when these frames run.
    UntilAnswered();
    EXPECT_EQ(heard.values, std::vector<std::string>{"late"});
}

}  // namespace
}  // namespace stackshot::test
