#include "game/stickmen/StickmanAnimatorController.h"

#include "engine/anim/AnimatorControllerBuilder.h"

namespace stackshot {

const engine::AnimatorController& StickmanAnimatorController() {
    using N = StickmanAnimatorNames;
    static const engine::AnimatorController controller =
        engine::AnimatorControllerBuilder()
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
            .State("Fire", N::kFireLoopSeconds, true, "FireRate")
            .Event(N::kReadyTime, "Ready")
            .Event(N::kFireTime, "Fire")
            .Build();
    return controller;
}

}  // namespace stackshot
