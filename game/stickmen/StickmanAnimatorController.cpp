#include "game/stickmen/StickmanAnimatorController.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Tuning.h"

namespace stackshot {

namespace {
engine::AnimatorController Build(float fireLoopSeconds) {
    using N = StickmanAnimatorNames;
    return engine::AnimatorControllerBuilder()
        .Float("RunSpeed", 1)
        .Bool("Run")
        .Bool("TowerIdle")
        .Bool("CardIdle")
        .Trigger("Joy")
        .Bool("Fire")
        .Float("FireRate", 0)  // a stickman fires only once its handler sets a rate
        .Float("Level", 1)
        .Layer("Base")
        .State("Idle", 1, true)
        .State("Run", 0.6f, true, "RunSpeed")
        .State("TowerIdle", 1.2f, true)
        .State("CardIdle", 1.5f, true)
        .State("Joy", 0.8f, false)
        .AnyState("Joy", "Joy", 0.1f)
        .Layer("Fire")
        .State("Hold", 1, true)
        .State("Fire", fireLoopSeconds, true, "FireRate")
        .Event(N::kReadyTime, "Ready")
        .Event(N::kFireTime, "Fire")
        .Build();
}
struct BuiltControllers {
    std::vector<std::pair<float, std::unique_ptr<engine::AnimatorController>>> built;
};
}  // namespace

const engine::AnimatorController& StickmanAnimatorController() {
    // The loop lasts GameConfig.FireRate at speed 1. One controller per length
    // the runtime has seen (tests change the tuning); each lives as long as it.
    // The content's rate is above 0 (its rule); only the defaults have none.
    const float rate = Tuning().FireRate;
    const float seconds = rate > 0 ? rate : StickmanAnimatorNames::kFireLoopSeconds;
    auto& built = engine::Runtime::Get<BuiltControllers>().built;
    for (auto& [length, controller] : built)
        if (length == seconds) return *controller;
    built.emplace_back(seconds, std::make_unique<engine::AnimatorController>(Build(seconds)));
    return *built.back().second;
}

}  // namespace stackshot
