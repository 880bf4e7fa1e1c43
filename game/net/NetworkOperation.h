#pragma once
// A network request as a stream: its subscribers hear the values it produces,
// then either its completion or an error. An error ends the stream: after it
// subscribers hear nothing more, not even a completion. Results arrive on the
// main thread (see HttpService.h). The stream outlives the operation object, so
// a request that was started still reaches its subscribers after the object has
// gone; Dispose() ends it for good, dropping every subscriber.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/rx/Subject.h"
#include "engine/rx/Subscription.h"

namespace stackshot::framework {

struct NetworkError {
    long status = 0;      // the HTTP status of an error answer, 0 when none came
    std::string message;  // what went wrong
    std::string text;     // the body of an error answer
};

template <class T>
struct NetworkObserver {
    std::function<void(const T&)> onNext;
    std::function<void(const NetworkError&)> onError;
    std::function<void()> onCompleted;
};

template <class T>
class NetworkOperation {
public:
    using Notification = std::variant<T, NetworkError>;
    using Stream = engine::rx::Subject<Notification>;

    NetworkOperation() = default;
    virtual ~NetworkOperation() = default;
    NetworkOperation(const NetworkOperation&) = delete;
    NetworkOperation& operator=(const NetworkOperation&) = delete;

    // Starts the request.
    virtual void Process() = 0;

    engine::rx::Subscription Subscribe(NetworkObserver<T> observer) {
        auto failed = std::make_shared<bool>(false);
        return requestSubject->Subscribe(engine::rx::Observer<Notification>{
            [next = std::move(observer.onNext), error = std::move(observer.onError), failed](const Notification& n) {
                if (*failed) return;
                if (const T* value = std::get_if<T>(&n)) {
                    if (next) next(*value);
                } else {
                    *failed = true;
                    if (error) error(std::get<NetworkError>(n));
                }
            },
            [done = std::move(observer.onCompleted), failed] {
                if (!*failed && done) done();
            }});
    }
    engine::rx::Subscription Subscribe(std::function<void(const T&)> onNext,
                                       std::function<void(const NetworkError&)> onError = {},
                                       std::function<void()> onCompleted = {}) {
        return Subscribe(NetworkObserver<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    void RaiseOnNext(const T& data) { Next(*requestSubject, data); }
    void RaiseOnSuccess(const T& data) { Succeed(*requestSubject, data); }
    void RaiseOnFail(const NetworkError& e) { Fail(*requestSubject, e); }

    void Dispose() {
        if (requestSubject) requestSubject->Dispose();
    }

protected:
    // The same steps on a stream alone, for results that arrive after the
    // operation object may have gone. A disposed stream takes nothing.
    static void Next(Stream& s, const T& data) {
        if (!s.IsDisposed()) s.OnNext(Notification(std::in_place_index<0>, data));
    }
    static void Succeed(Stream& s, const T& data) {
        Next(s, data);
        if (!s.IsDisposed()) s.OnCompleted();
    }
    static void Fail(Stream& s, const NetworkError& e) {
        if (s.IsDisposed()) return;
        s.OnNext(Notification(std::in_place_index<1>, e));
        if (!s.IsDisposed()) s.OnCompleted();
    }

    std::shared_ptr<Stream> requestSubject = std::make_shared<Stream>();
};

}  // namespace stackshot::framework
