/*
 * Pairs each request with its callback through a rising id, passes the request to the worker, and
 * matches finished results to callbacks in the update phase. The callback list has no lock, so
 * Send and Deliver must run on the same thread.
 */
#include "game/framework/HttpService.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace stackshot::framework {

HttpService::HttpService() : runtime_(&engine::Runtime::Current()) {
    hook_ = runtime_->AddHook(engine::Phase::Update, [this] { Deliver(); });
}

// The hook captures `this`, so it goes before the members do.
HttpService::~HttpService() { runtime_->RemoveHook(hook_); }

HttpService& HttpService::Current() { return engine::Runtime::Current().Service<HttpService>(); }

void HttpService::Send(HttpRequest request, Done done) {
    const HttpWorker::Id id = nextId_++;
    waiting_.emplace_back(id, std::move(done));
    worker_.Submit(id, std::move(request));
}

void HttpService::Deliver() {
    if (waiting_.empty()) return;
    worker_.TakeFinished(arrived_);
    // By index and taken out first: a callback may send further requests.
    for (size_t i = 0; i < arrived_.size(); ++i) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                     [id = arrived_[i].first](const auto& w) { return w.first == id; });
        if (it == waiting_.end()) continue;
        Done done = std::move(it->second);
        waiting_.erase(it);
        // Send never touches arrived_, so this reference stays valid during the callback.
        if (done) engine::Guarded("HTTP result", [&] { done(arrived_[i].second); });
    }
    arrived_.clear();
}

}  // namespace stackshot::framework
