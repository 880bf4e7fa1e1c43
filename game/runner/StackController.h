#pragma once
// A self-contained runner: moves forward at a constant speed once the game
// starts, slides a leading model sideways with the finger, and drags two
// chains of collected "Domino" pieces behind and in front of it. Each piece
// follows the one before it with a lag, and a scale wave runs down a chain
// whenever a piece joins it.
#include <vector>

#include "engine/input/FingerFilter.h"
#include "engine/math/Vector.h"
#include "engine/rx/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace stackshot {

class StackController : public engine::Component {
public:
    static constexpr const char* kPoolName = "Domino";
    static constexpr float kFeedPeriod = 0.5f;  // seconds between pieces once running

    engine::Transform* playerModel = nullptr;  // element 0 of both chains
    float frontStackOffset = 1;
    float backStackOffset = 1;
    float startStackCount = 0;  // rounded up
    float maxXPos = 3;
    float minXPos = -3;
    float forwardSpeed = 10;
    float sensitivity = 1;
    float waveFrequency = 0.05f;  // seconds between wave steps
    float wavePunchScale = 0.3f;  // relative to a piece's scale

    // Runs once (the first frame, or an earlier call).
    void Initialize();
    void CollectFrontStack(engine::Transform& stack) {
        Collect(frontStack, stack, currentFrontStackOffset, frontStackOffset);
    }
    void CollectBackStack(engine::Transform& stack) { Collect(backStack, stack, currentBackStackOffset, -backStackOffset); }
    void RemoveFromFrontStack(engine::Transform& removedStack, bool killRemaining) {
        Remove(frontStack, removedStack, killRemaining, currentFrontStackOffset, frontStackOffset);
    }
    void RemoveFromBackStack(engine::Transform& removedStack, bool killRemaining) {
        Remove(backStack, removedStack, killRemaining, currentBackStackOffset, -backStackOffset);
    }
    // Stops the forward run, the steering and the finger reading; the piece feed and waves go on.
    void DisableControls();

    const std::vector<engine::Transform*>& FrontStack() const { return frontStack; }
    const std::vector<engine::Transform*>& BackStack() const { return backStack; }

    void Start() override { Initialize(); }
    void Update() override { StepWaves(); }
    void OnDisable() override;

private:
    struct Punch {
        engine::Transform* target;
        engine::tween::Tween tween;
    };
    struct Wave {
        std::vector<engine::Transform*>* chain;
        int next;         // the element punched at the next step; the wave ends below 1
        float untilNext;  // seconds
    };

    void LevelStart();
    void ReadFinger();
    void MoveForward();
    void MoveSideways();
    void FeedPiece();
    void Collect(std::vector<engine::Transform*>& chain, engine::Transform& stack, float& offset, float step);
    void Remove(std::vector<engine::Transform*>& chain, engine::Transform& removed, bool killRemaining, float& offset,
                float step);
    void StartWave(std::vector<engine::Transform*>& chain);
    void StepWaves();
    // One step of one wave after `dt` seconds; true when the wave is over.
    bool StepWave(Wave& wave, float dt);
    void PunchPiece(engine::Transform& piece);

    bool initialized = false;
    float currentFrontStackOffset = 0;  // forward offset of each chain's last piece
    float currentBackStackOffset = 0;
    engine::Vector3 targetPosition{};  // the leading model's target local position
    engine::Vector2 screenDelta{};     // this frame's finger movement
    engine::FingerFilter filter{true};
    std::vector<engine::Transform*> frontStack;
    std::vector<engine::Transform*> backStack;
    std::vector<Punch> scalePunches;
    std::vector<Wave> waves;
    engine::rx::Subscription touchDisposable;
    engine::rx::Subscription horizontalMovement;
    engine::rx::Subscription forwardMovement;
    engine::rx::Subscription feed;
};

}  // namespace stackshot
