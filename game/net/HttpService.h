#pragma once
// HTTP requests of one runtime (Runtime::Service<HttpService>()). Requests leave
// at once on the worker thread; their results come back on the main thread, in
// the update phase of a later frame (after the components' updates), so a caller
// never hears of a result inside its own call. Results still on the way when the
// runtime ends are dropped.
//
// Every request that fails, is refused or is dropped unsent (HttpWorker.h) is
// logged as it is delivered, one line each, naming the address without its
// credentials, query or fragment and never a header's value.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/net/HttpRequest.h"
#include "game/net/HttpWorker.h"

namespace stackshot::framework {

class HttpService {
public:
    using Done = std::function<void(const HttpResult&)>;
    using ProblemLog = std::function<void(std::string_view line)>;

    HttpService();  // joins the current runtime's frame
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    static HttpService& Current();

    void Send(HttpRequest request, Done done);
    // Requests sent whose results have not been delivered yet.
    int pendingCount() const { return static_cast<int>(waiting_.size()); }
    // Failed results delivered so far, dropped ones included.
    std::size_t failedCount() const { return failed_; }
    std::size_t droppedCount() { return worker_.droppedCount(); }
    // Where failure lines go; the engine's warning log until set ({} restores it).
    void SetProblemLog(ProblemLog log) { problemLog_ = std::move(log); }

private:
    void Deliver();
    void LogFailure(const std::string& url, const HttpResult& result);

    engine::Runtime* runtime_;
    engine::Runtime::HookId hook_ = 0;
    HttpWorker worker_;
    HttpWorker::Id nextId_ = 1;
    struct Waiting {
        HttpWorker::Id id;
        std::string url;  // for the failure line
        Done done;
    };
    std::vector<Waiting> waiting_;
    std::size_t failed_ = 0;
    ProblemLog problemLog_;
    std::vector<std::pair<HttpWorker::Id, HttpResult>> arrived_;
};

}  // namespace stackshot::framework
