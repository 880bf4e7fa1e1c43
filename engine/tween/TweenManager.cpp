/*
 * Owns the tween pool and has the runtime's frame advance it; the kill functions differ only in
 * the predicate they hand to the pool.
 */
#include "engine/tween/TweenManager.h"

namespace engine::tween {

TweenManager& TweenManager::Of(Runtime& runtime) {
    auto& m = runtime.Service<TweenManager>();
    if (!m.runtime_) {
        m.runtime_ = &runtime;
        const Clock* clock = &runtime.clock();
        detail::TweenPool* pool = m.pool_.get();
        // The hook holds plain pointers to the pool and the clock, so it must not outlive either.
        m.hook_ =
            runtime.AddHook(Phase::Tweens, [pool, clock] { pool->Update(clock->deltaTime, clock->unscaledDeltaTime); });
    }
    return m;
}

TweenManager::~TweenManager() {
    // Runs before pool_ is released. runtime_ is null if the service was created but never passed
    // through Of.
    if (runtime_) runtime_->RemoveHook(hook_);
}

int TweenManager::KillAll(bool complete) {
    return pool_->KillWhere([](const detail::TweenData&) { return true; }, complete);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    return pool_->KillWhere([target](const detail::TweenData& d) { return d.target == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return pool_->KillWhere([id](const detail::TweenData& d) { return d.id == id; }, complete);
}

}  // namespace engine::tween
