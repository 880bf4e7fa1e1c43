/*
 * Pairs each request with its callback by id and hands results back from a frame hook. Send
 * records the callback and passes the request to the worker; Deliver collects what has finished,
 * logs failures and then calls back.
 */
#include "game/net/HttpService.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "game/net/HttpRequest.h"

namespace stackshot::framework {

HttpService::HttpService() : runtime_(&engine::Runtime::Current()) {
    hook_ = runtime_->AddHook(engine::Phase::Update, [this] { Deliver(); });
}

// The hook captures this, so it must go before the object does, and from the runtime it was added
// to.
HttpService::~HttpService() { runtime_->RemoveHook(hook_); }

HttpService& HttpService::Current() { return engine::Runtime::Current().Service<HttpService>(); }

void HttpService::Send(HttpRequest request, Done done) {
    const HttpWorker::Id id = nextId_++;
    // The URL is copied here because the next line moves the request away.
    waiting_.push_back({id, request.url, std::move(done)});
    worker_.Submit(id, std::move(request));
}

void HttpService::Deliver() {
    if (waiting_.empty()) return;
    worker_.TakeFinished(arrived_);
    // By index and taken out first: a callback may send further requests.
    for (size_t i = 0; i < arrived_.size(); ++i) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                     [id = arrived_[i].first](const Waiting& w) { return w.id == id; });
        if (it == waiting_.end()) continue;
        Done done = std::move(it->done);
        const std::string url = std::move(it->url);
        // Erased before the callback runs, since a Send from there may grow waiting_ and
        // invalidate the iterator; pendingCount then no longer counts this request either.
        waiting_.erase(it);
        if (!arrived_[i].second.ok) LogFailure(url, arrived_[i].second);
        if (done) engine::Guarded("HTTP result", [&] { done(arrived_[i].second); });
    }
    arrived_.clear();
}

void HttpService::LogFailure(const std::string& url, const HttpResult& result) {
    ++failed_;
    const std::string line = "HTTP post to " + ShownUrl(url) + " failed: " + WithoutSecrets(result.error, url);
    if (problemLog_) problemLog_(line);
    else engine::Log::Warning(line);
}

}  // namespace stackshot::framework
