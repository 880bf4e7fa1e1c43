#pragma once
// Carries HTTP requests on a thread of its own (libcurl, many transfers at once),
// so that the frame never waits on the network. Certificates and host names are
// always verified. Any thread may submit; results are collected by whoever polls
// TakeFinished (the main thread, through HttpService).
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/framework/HttpTypes.h"

namespace stackshot::framework {

class HttpWorker {
public:
    using Id = uint64_t;

    HttpWorker();
    // Aborts the transfers under way; their results are never reported.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(Id id, HttpRequest request);
    // Appends the results finished since the last call to `out`.
    void TakeFinished(std::vector<std::pair<Id, HttpResult>>& out);

private:
    struct Transfer;
    void Run();
    void Start(Id id, HttpRequest request, std::vector<Transfer*>& running);
    void Finish(void* easy, int code, std::vector<Transfer*>& running);
    void Report(Id id, HttpResult result);

    std::mutex mutex_;
    std::vector<std::pair<Id, HttpRequest>> incoming_;
    std::vector<std::pair<Id, HttpResult>> finished_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the curl multi handle, used by the worker thread only
    std::thread thread_;
};

}  // namespace stackshot::framework
