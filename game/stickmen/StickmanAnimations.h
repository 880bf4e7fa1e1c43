#pragma once
// The scripted motions of stickmen between places: scaling in, leaving a
// card, running to the tower and jumping on, walking off when dying. Hosts the
// run-and-jump sequence so it outlives nothing but this scene object.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/seq/Sequence.h"
#include "engine/seq/Sequences.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class Stickman;

class StickmanAnimations : public MonoSingleton<StickmanAnimations> {
public:
    // Its walks to the tower start mid-run: the host is watched at once.
    void OnEnable() override { engine::seq::PrepareHost(*this); }
    using Callback = std::function<void()>;

    static constexpr float kScaleFromZeroSeconds = 0.15f;
    static constexpr float kFixScaleSeconds = 0.2f;
    static constexpr float kBehindBase = 2;  // run-in target behind the tower base

    void ScaleFromZero(Stickman& stickman, Callback onComplete);
    void FixScale(Stickman& stickman, Callback onComplete);
    void GoBack(Stickman& stickman, Callback onComplete);
    void MoveToTower(Stickman& stickman, Callback onComplete);

private:
    engine::seq::Sequence MoveToTowerRoutine(engine::Ref<Stickman> stickman, Callback onComplete);
};

}  // namespace stackshot
