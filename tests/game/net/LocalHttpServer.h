#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port), for tests of the HTTP helper:
// it answers every request with one fixed reply and records what it received,
// or, made Silent, takes every connection and never answers on it.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace stackshot::test {

class LocalHttpServer {
public:
    struct Request {
        std::string method, target;
        std::vector<std::pair<std::string, std::string>> headers;  // as sent
        std::string body;
        // The value of the first header called `name` (any case), or "".
        std::string Header(const std::string& name) const;
    };

    struct Silent {};

    explicit LocalHttpServer(int status = 200, std::string replyBody = "ok");
    explicit LocalHttpServer(Silent);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests();
    // Connections taken so far (a Silent server holds every one of them open).
    int Connections() const { return connections_; }

    // A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
    static int ClosedPort();

private:
    void Serve();
    void Answer(int client);

    int status_ = 200;
    std::string replyBody_;
    bool silent_ = false;
    std::atomic<int> connections_{0};
    std::vector<int> held_;  // a Silent server's open connections
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace stackshot::test
