/*
 * Feeds the five subjects from the runtime's phase hooks: Of() attaches the service on first use,
 * each hook then pushes a number into its subject, and the destructor removes the hooks.
 */
#include "engine/rx/FrameStreamService.h"

namespace engine::rx::detail {

FrameStreamService& FrameStreamService::Of(Runtime& runtime) {
    auto& service = runtime.Service<FrameStreamService>();
    // A null runtime_ marks a service not yet attached; attaching again would overwrite the ids in
    // hooks_.
    if (!service.runtime_) service.Attach(runtime);
    return service;
}

void FrameStreamService::Attach(Runtime& rt) {
    runtime_ = &rt;
    hooks_ = {
        rt.AddHook(Phase::FixedStep, [this] { fixedUpdate.OnNext(++fixedSteps_); }),
        rt.AddHook(Phase::Update, [this] { update.OnNext(runtime_->clock().frameCount); }),
        rt.AddHook(Phase::Timers, [this] { timers.OnNext(runtime_->clock().frameCount); }),
        rt.AddHook(Phase::LateUpdate, [this] { lateUpdate.OnNext(runtime_->clock().frameCount); }),
        rt.AddHook(Phase::EndOfFrame, [this] { endOfFrame.OnNext(runtime_->clock().frameCount); }),
    };
}

FrameStreamService::~FrameStreamService() {
    if (!runtime_) return;
    for (auto id : hooks_) runtime_->RemoveHook(id);
}

}  // namespace engine::rx::detail
