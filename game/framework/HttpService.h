#pragma once
// HTTP requests of one runtime (Runtime::Service<HttpService>()). Requests leave
// at once on the worker thread; their results come back on the main thread, in
// the update phase of a later frame (after the components' updates), so a caller
// never hears of a result inside its own call. Results still on the way when the
// runtime ends are dropped.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/framework/HttpTypes.h"
#include "game/framework/HttpWorker.h"

namespace stackshot::framework {

class HttpService {
public:
    using Done = std::function<void(const HttpResult&)>;

    HttpService();  // joins the current runtime's frame
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    static HttpService& Current();

    void Send(HttpRequest request, Done done);
    // Requests sent whose results have not been delivered yet.
    int pendingCount() const { return static_cast<int>(waiting_.size()); }

private:
    void Deliver();

    engine::Runtime* runtime_;
    engine::Runtime::HookId hook_ = 0;
    HttpWorker worker_;
    HttpWorker::Id nextId_ = 1;
    std::vector<std::pair<HttpWorker::Id, Done>> waiting_;
    std::vector<std::pair<HttpWorker::Id, HttpResult>> arrived_;
};

}  // namespace stackshot::framework
