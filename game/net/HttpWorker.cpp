/*
 * Runs HTTP posts on one background thread with a curl multi handle. Submit queues a request and
 * wakes the thread; Run moves it into a free place, Start sets up the transfer, Finish turns the
 * outcome into a result, and TakeFinished hands the results over. The mutex guards the two queues,
 * the counters and the stop flag, while the running transfers belong to the thread alone. Of the
 * multi handle's functions, other threads call only the wakeup while the thread runs.
 */
#include "game/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace stackshot::framework {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
constexpr long kTransferTimeoutMs = 30'000;
constexpr long kMaxRedirects = 10;
constexpr size_t kMaxResponseBytes = 16u << 20;  // a larger answer is abandoned
constexpr int kIdleWaitMs = 1000;                // a submit or a stop wakes the wait early

// The static is initialised on the first call only, so later workers reuse its status and throw as
// well if it failed.
void InitCurlOnce() {
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (status != CURLE_OK) throw std::runtime_error(std::string("libcurl: ") + curl_easy_strerror(status));
}

}  // namespace

// One request in flight with all that curl points into meanwhile: body, header list, error buffer
// and response. It must stay at its address until its easy handle has left the multi handle.
struct HttpWorker::Transfer {
    Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string response;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Receives the body piece by piece. Returning less than the n bytes offered fails the
    // transfer, and tooLarge lets Finish tell that case from other write errors. A response of
    // exactly kMaxResponseBytes still passes.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        if (t->response.size() + n > kMaxResponseBytes) {
            t->tooLarge = true;
            return 0;  // makes curl abandon the transfer
        }
        t->response.append(data, n);
        return n;
    }
};

HttpWorker::HttpWorker() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl: no multi handle");
    // Started last, since Run uses multi_ from its first round.
    thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts a poll short so the thread sees stopping_ at once. The join must precede the cleanup,
    // because the thread takes its transfers off multi_ on its way out.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

// When all places are taken, the oldest waiting request makes room for the new one. It gets a
// failed result instead of vanishing, so its callback can still be called.
void HttpWorker::Submit(Id id, HttpRequest request) {
    {
        std::lock_guard lock(mutex_);
        // Counted with those in flight, so the bound holds however far the worker has got.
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
    }
    // A wakeup sent between two polls makes the next one return at once, so a request queued just
    // before a poll does not sit out the idle wait.
    curl_multi_wakeup(multi_);
}

std::size_t HttpWorker::droppedCount() {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void HttpWorker::TakeFinished(std::vector<std::pair<Id, HttpResult>>& out) {
    std::lock_guard lock(mutex_);
    for (auto& f : finished_) out.push_back(std::move(f));
    finished_.clear();
}

// Posts the result and gives back the place Run took, under one lock. It must run once for each
// request started, or the in-flight count drifts.
void HttpWorker::Report(Id id, HttpResult result) {
    std::lock_guard lock(mutex_);
    --inFlight_;
    finished_.emplace_back(id, std::move(result));
}

void HttpWorker::Run() {
    std::vector<Transfer*> running;
    std::vector<std::pair<Id, HttpRequest>> arrived;
    for (;;) {
        bool moreWaiting = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Only as many as there are free places; the rest keep their turn.
            while (!waiting_.empty() && inFlight_ < kMaxInFlight) {
                arrived.push_back(std::move(waiting_.front()));
                waiting_.pop_front();
                ++inFlight_;
            }
        }
        for (auto& [id, request] : arrived) Start(id, std::move(request), running);
        arrived.clear();

        int active = 0;
        curl_multi_perform(multi_, &active);
        int queued = 0;
        bool freed = false;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued))
            if (msg->msg == CURLMSG_DONE) {
                // The handle and result code are passed on by value, because msg is no longer
                // valid once Finish removes the handle.
                Finish(msg->easy_handle, msg->data.result, running);
                freed = true;
            }
        {
            std::lock_guard lock(mutex_);
            // Waiting requests alone must not skip the poll: with every place taken, the loop
            // would spin until a transfer ended.
            moreWaiting = freed && !waiting_.empty();
        }
        // A place came free and a request waits for it: start it before waiting.
        if (!moreWaiting) curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Transfers still running at a stop are freed without a result.
    for (Transfer* t : running) {
        curl_multi_remove_handle(multi_, t->easy);
        delete t;
    }
}

void HttpWorker::Start(Id id, HttpRequest request, std::vector<Transfer*>& running) {
    if (std::string problem = RequestProblem(request); !problem.empty()) {
        Report(id, {false, 0, {}, std::move(problem)});
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->easy = curl_easy_init();
    if (!t->easy) {
        Report(id, {false, 0, {}, "libcurl: no transfer handle"});
        return;
    }
    bool hasExpect = false;
    for (const auto& [name, value] : t->request.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        hasExpect |= lower == "expect";
    }
    // No "100-continue" round trip before larger bodies unless asked for.
    if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl keeps this pointer and does not copy the body, so it points into the Transfer, which
    // outlives the call. The size is set apart, so the body may contain NUL bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kTransferTimeoutMs);
    // Stops libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Peer and host verification stay at libcurl's defaults: on.
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        Report(id, {false, 0, {}, "libcurl: the transfer could not be started"});
        return;
    }
    // From here the running list owns the transfer; on the early returns above, the unique_ptr
    // frees it.
    running.push_back(t.release());
}

void HttpWorker::Finish(void* easy, int code, std::vector<Transfer*>& running) {
    Transfer* t = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &t);
    curl_multi_remove_handle(multi_, t->easy);
    std::erase(running, t);
    // Takes back the ownership given up in Start, so the transfer is freed on return, after its
    // text and error have been taken out.
    std::unique_ptr<Transfer> owned(t);

    HttpResult result;
    const auto status = static_cast<CURLcode>(code);
    if (status == CURLE_OK) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
        result.text = std::move(t->response);
        // A status of 400 or more counts as a failure but keeps its body: a 404 gives ok false,
        // the text received and the error "HTTP 404".
        result.ok = result.status < 400;
        if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
    } else if (t->tooLarge) {
        result.error = "the response is larger than " + std::to_string(kMaxResponseBytes) + " bytes";
    } else {
        // The buffer stays empty when curl has no details to add; the general text for the code is
        // used then.
        result.error = t->error[0] ? t->error : curl_easy_strerror(status);
    }
    Report(t->id, std::move(result));
}

}  // namespace stackshot::framework
