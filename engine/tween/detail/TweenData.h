#pragma once
// One slot of the tween pool: a tween's settings, state and callbacks.
// Slots are reused; the generation tells a handle whether it still names it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"

namespace engine {
class Transform;
}

namespace engine::tween {

enum class LoopType { Restart, Yoyo };
enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the Euler angles as given: 360 turns once
};

namespace detail {

enum class Kind : uint8_t {
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Scale,
    Rotation,
    LocalRotation,
    EulerRotation,
    LocalEulerRotation,
    PunchScale,
    Jump,
    Path,
    Float,
    Vector,
};

struct TweenData {
    // Pool bookkeeping.
    uint32_t generation = 1;
    uint32_t nextFree = 0;  // slot + 1 of the next free slot
    bool inUse = false;
    bool killed = false;  // waiting to be freed
    long bornPass = -1;   // made during this update pass: first advanced in the next

    Kind kind = Kind::Float;
    int axis = 0;
    Transform* transform = nullptr;
    Ref<Object> transformOwner;  // the transform's object: the tween dies with it
    Ref<Object> targetRef;       // set with SetTarget
    bool watchTarget = false;
    const void* target = nullptr;  // what KillTweensOf matches
    std::string id;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool relative = false;
    bool snapping = false;
    bool unscaled = false;
    bool autoKill = true;

    bool started = false;
    bool paused = false;
    bool completed = false;
    double delayLeft = 0;
    double elapsed = 0;

    Vector3 param{};  // the end value as given (punch strength, jump end...)
    Vector3 from{}, to{};
    bool fixedFrom = false;  // Value(): `from` is given, not read
    Quaternion qFrom, qTo;
    float jumpPower = 0;
    int jumps = 1;
    int vibrato = 10;
    float elasticity = 1;
    PathCurve path;
    float lookAhead = -1;  // < 0: the path does not turn the transform

    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
};

}  // namespace detail
}  // namespace engine::tween
