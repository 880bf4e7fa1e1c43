#pragma once
// The per-runtime source of the frame streams: one hook per phase, each
// emitting to a subject that every frame-driven subscription listens to.
#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/rx/Subject.h"

namespace engine::rx::detail {

class FrameStreamService {
public:
    // The service of `runtime`, hooked into its frame on first use.
    static FrameStreamService& Of(Runtime& runtime);

    FrameStreamService() = default;
    ~FrameStreamService();
    FrameStreamService(const FrameStreamService&) = delete;
    FrameStreamService& operator=(const FrameStreamService&) = delete;

    Runtime& runtime() const { return *runtime_; }

    Subject<long> update;       // Phase::Update, the frame count
    Subject<long> fixedUpdate;  // Phase::FixedStep, the fixed steps so far
    Subject<long> lateUpdate;   // Phase::LateUpdate, the frame count
    Subject<long> endOfFrame;   // Phase::EndOfFrame, the frame count
    Subject<long> timers;       // Phase::Timers, the frame count: timers check here

private:
    void Attach(Runtime& runtime);

    Runtime* runtime_ = nullptr;
    std::array<Runtime::HookId, 5> hooks_{};
    long fixedSteps_ = 0;
};

}  // namespace engine::rx::detail
