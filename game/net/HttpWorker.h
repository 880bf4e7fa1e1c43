#pragma once
// Carries HTTP requests on a thread of its own (libcurl, a few transfers at once),
// so that the frame never waits on the network. Certificates and host names are
// always verified. Any thread may submit; results are collected by whoever polls
// TakeFinished (the main thread, through HttpService).
//
// At most kMaxInFlight transfers run at once; later requests wait their turn in
// order. A collector that never answers would otherwise hold one connection per
// request for as long as the transfer timeout lasts. Beyond kMaxWaiting more
// unfinished requests, the oldest waiting one is dropped (reported as failed,
// counted): the newest reports are the ones worth keeping.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/net/HttpRequest.h"

namespace stackshot::framework {

class HttpWorker {
public:
    using Id = uint64_t;
    static constexpr std::size_t kMaxInFlight = 4;
    static constexpr std::size_t kMaxWaiting = 32;

    HttpWorker();
    // Aborts the transfers under way; their results are never reported.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(Id id, HttpRequest request);
    // Appends the results finished since the last call to `out`.
    void TakeFinished(std::vector<std::pair<Id, HttpResult>>& out);
    // Requests dropped unsent because too many waited.
    std::size_t droppedCount();

private:
    struct Transfer;
    void Run();
    void Start(Id id, HttpRequest request, std::vector<Transfer*>& running);
    void Finish(void* easy, int code, std::vector<Transfer*>& running);
    void Report(Id id, HttpResult result);

    std::mutex mutex_;
    std::deque<std::pair<Id, HttpRequest>> waiting_;  // in the order submitted
    std::size_t inFlight_ = 0;                        // taken by the worker, not yet reported
    std::size_t dropped_ = 0;
    std::vector<std::pair<Id, HttpResult>> finished_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the curl multi handle, used by the worker thread only
    std::thread thread_;
};

}  // namespace stackshot::framework
