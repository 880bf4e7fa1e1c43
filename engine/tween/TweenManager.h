#pragma once
// The per-runtime tween service: owns the pool and advances it in
// Phase::Tweens by the frame's scaled time (unscaled for tweens set so).
#include <memory>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/tween/detail/TweenPool.h"

namespace engine::tween {

class TweenManager {
public:
    // The manager of `runtime`, hooked into its frame on first use.
    static TweenManager& Of(Runtime& runtime);
    static TweenManager& Current() { return Of(Runtime::Current()); }

    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    int ActiveCount() const { return pool_->ActiveCount(); }
    // Each returns how many tweens it killed.
    int KillAll(bool complete = false);
    int KillTweensOf(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);

    // Room for `count` tweens at once, made now (at load): see TweenPool::Reserve.
    void Reserve(size_t count) { pool_->Reserve(count); }

    detail::TweenPool& pool() { return *pool_; }

private:
    std::shared_ptr<detail::TweenPool> pool_ = std::make_shared<detail::TweenPool>();
    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
};

}  // namespace engine::tween
