// HttpWorker in the browser build: the page's own fetch (emscripten_fetch over
// XMLHttpRequest) in place of libcurl's thread. The browser carries transfers
// on its own, so nothing here waits; results are handed over from its callbacks,
// which run on the main thread between frames. The same bounds hold as on the
// desktop: at most kMaxInFlight fetches at once, and beyond kMaxWaiting more the
// oldest waiting request is dropped and reported as failed.
//
// A fetch under way cannot be aborted safely (closing one in flight lets it write
// into freed memory later), so a worker that ends first leaves its transfers to
// finish unreported: each is freed by its own last callback.
#include "game/net/HttpWorker.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace stackshot::framework {
namespace {

// Headers the browser sets itself or refuses to let a page set.
bool BrowserOwnsHeader(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "expect" || name == "content-length" || name == "host" || name == "connection" || name == "keep-alive" ||
           name == "transfer-encoding";
}

}  // namespace

struct HttpWorker::Transfer {
    HttpWorker* owner = nullptr;  // null once the worker has ended
    Id id = 0;
    HttpRequest request;
    std::vector<const char*> headers;  // name, value, ..., null: views of request.headers

    static void Done(emscripten_fetch_t* fetch) {
        std::unique_ptr<Transfer> t(static_cast<Transfer*>(fetch->userData));
        if (t->owner) {
            HttpResult result;
            result.status = fetch->status;
            result.text.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
            result.ok = fetch->status > 0 && fetch->status < 400;
            if (fetch->status == 0) result.error = "the request did not reach the server (network or CORS)";
            else if (!result.ok) result.error = "HTTP " + std::to_string(fetch->status);
            HttpWorker& owner = *t->owner;
            std::erase(*static_cast<std::vector<Transfer*>*>(owner.multi_), t.get());
            owner.Report(t->id, std::move(result));
            owner.Run();  // a place is free: the next waiting request may go
        }
        emscripten_fetch_close(fetch);  // finished: closing frees it
    }
};

HttpWorker::HttpWorker() { multi_ = new std::vector<Transfer*>(); }

HttpWorker::~HttpWorker() {
    auto* running = static_cast<std::vector<Transfer*>*>(multi_);
    for (Transfer* t : *running) t->owner = nullptr;
    delete running;
}

void HttpWorker::Submit(Id id, HttpRequest request) {
    if (inFlight_ + waiting_.size() >= kMaxInFlight + kMaxWaiting && !waiting_.empty()) {
        finished_.emplace_back(waiting_.front().first, HttpResult{false,
                                                                  0,
                                                                  {},
                                                                  "dropped unsent: " + std::to_string(kMaxWaiting) +
                                                                      " later requests were waiting for a connection"});
        waiting_.pop_front();
        ++dropped_;
    }
    waiting_.emplace_back(id, std::move(request));
    Run();
}

std::size_t HttpWorker::droppedCount() { return dropped_; }

// Starts waiting requests while there are free places (no thread here: called
// on each submit and each finished fetch).
void HttpWorker::Run() {
    while (!waiting_.empty() && inFlight_ < kMaxInFlight) {
        auto [id, request] = std::move(waiting_.front());
        waiting_.pop_front();
        ++inFlight_;
        auto& running = *static_cast<std::vector<Transfer*>*>(multi_);
        Start(id, std::move(request), running);
    }
}

void HttpWorker::Start(Id id, HttpRequest request, std::vector<Transfer*>& running) {
    if (std::string problem = RequestProblem(request); !problem.empty()) {
        Report(id, {false, 0, {}, std::move(problem)});
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->owner = this;
    t->id = id;
    t->request = std::move(request);
    for (const auto& [name, value] : t->request.headers) {
        if (BrowserOwnsHeader(name)) continue;
        t->headers.push_back(name.c_str());
        t->headers.push_back(value.c_str());
    }
    t->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = t->headers.data();
    attr.requestData = t->request.body.data();
    attr.requestDataSize = t->request.body.size();
    attr.onsuccess = &Transfer::Done;
    attr.onerror = &Transfer::Done;
    attr.userData = t.get();
    running.push_back(t.get());
    Transfer* started = t.release();
    if (!emscripten_fetch(&attr, started->request.url.c_str())) {
        std::erase(running, started);
        delete started;
        Report(id, {false, 0, {}, "the browser refused to start the request"});
    }
}

void HttpWorker::TakeFinished(std::vector<std::pair<Id, HttpResult>>& out) {
    for (auto& f : finished_) out.push_back(std::move(f));
    finished_.clear();
}

void HttpWorker::Report(Id id, HttpResult result) {
    --inFlight_;
    finished_.emplace_back(id, std::move(result));
}

}  // namespace stackshot::framework
