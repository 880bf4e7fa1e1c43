#include "engine/rx/FrameStreams.h"

#include "engine/base/Guard.h"
#include "engine/rx/FrameStreamService.h"

namespace engine::rx {
namespace {

using Service = detail::FrameStreamService;

// Each subscriber guarded: one that throws loses its own step, not the
// later subscribers' one.
Observable<long> StreamOf(Subject<long> Service::*stream) {
    return Observable<long>([stream](Observer<long> o) {
        return (Service::Of(Runtime::Current()).*stream)
            .Subscribe(Observer<long>{[next = std::move(o.onNext)](long v) { Guarded("frame stream", [&] { next(v); }); },
                                      std::move(o.onCompleted)});
    });
}

}  // namespace

Observable<long> EveryUpdate() { return StreamOf(&Service::update); }
Observable<long> EveryFixedUpdate() { return StreamOf(&Service::fixedUpdate); }
Observable<long> EveryLateUpdate() { return StreamOf(&Service::lateUpdate); }
Observable<long> EveryEndOfFrame() { return StreamOf(&Service::endOfFrame); }

}  // namespace engine::rx
