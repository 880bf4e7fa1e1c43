/*
 * Creates tweens by filling in a TweenData from the current manager's pool. Each factory picks a
 * Kind, stores the end value and the settings that kind needs, and returns the handle the pool
 * filled in. Start values are not read here, except that Value is given one, so setters chained on
 * the handle can still change how the tween begins. The kill functions go to the same manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

using detail::Kind;
using detail::TweenData;

// The handle is an out parameter because both results are needed: the data to configure now, and
// the handle for the caller to keep. Callers here use the data reference only until they return.
TweenData& Create(Kind kind, float duration, Tween& handle) {
    return TweenManager::Current().pool().Create(kind, duration, handle);
}

// Common setup for each tween that drives a transform; the kind decides how `param` is read.
TweenData& OnTransform(Kind kind, Transform& t, Vector3 param, float duration, Tween& handle) {
    TweenData& d = Create(kind, duration, handle);
    d.transform = &t;
    // The raw pointer can't tell whether the transform still exists, so a Ref to its game object
    // is stored with it.
    d.transformOwner = Ref<Object>(&t.gameObject());
    // The transform is the first target; SetTarget on the handle replaces it with another object.
    d.target = &t;
    d.param = param;
    return d;
}

Tween Simple(Kind kind, Transform& t, Vector3 param, float duration) {
    Tween handle;
    OnTransform(kind, t, param, duration, handle);
    return handle;
}

Tween OnAxis(Kind kind, Transform& t, int axis, float to, float duration) {
    Tween handle;
    // The end value sits in param.x whatever the axis: MoveY(t, 5, 1) stores {5, 0, 0} with axis
    // 1.
    OnTransform(kind, t, {to, 0, 0}, duration, handle).axis = axis;
    return handle;
}

}  // namespace

Tween Move(Transform& t, Vector3 to, float duration) { return Simple(Kind::Position, t, to, duration); }
Tween MoveX(Transform& t, float to, float duration) { return OnAxis(Kind::PositionAxis, t, 0, to, duration); }
Tween MoveY(Transform& t, float to, float duration) { return OnAxis(Kind::PositionAxis, t, 1, to, duration); }
Tween MoveZ(Transform& t, float to, float duration) { return OnAxis(Kind::PositionAxis, t, 2, to, duration); }
Tween LocalMove(Transform& t, Vector3 to, float duration) { return Simple(Kind::LocalPosition, t, to, duration); }
Tween LocalMoveX(Transform& t, float to, float duration) { return OnAxis(Kind::LocalPositionAxis, t, 0, to, duration); }
Tween LocalMoveY(Transform& t, float to, float duration) { return OnAxis(Kind::LocalPositionAxis, t, 1, to, duration); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return OnAxis(Kind::LocalPositionAxis, t, 2, to, duration); }

Tween Scale(Transform& t, Vector3 to, float duration) { return Simple(Kind::Scale, t, to, duration); }
Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode) {
    // The mode only selects the kind; the angles are stored unchanged either way.
    return Simple(mode == RotateMode::Fast ? Kind::Rotation : Kind::EulerRotation, t, eulerTo, duration);
}

Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode) {
    return Simple(mode == RotateMode::Fast ? Kind::LocalRotation : Kind::LocalEulerRotation, t, eulerTo, duration);
}

Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Tween handle;
    TweenData& d = OnTransform(Kind::PunchScale, t, punch, duration, handle);
    // A vibrato of 0 or less becomes 1, and an elasticity of 1.5 becomes 1.
    d.vibrato = std::max(vibrato, 1);
    d.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return handle;
}

Tween Jump(Transform& t, Vector3 endWorldPos, float jumpPower, int numJumps, float duration) {
    Tween handle;
    TweenData& d = OnTransform(Kind::Jump, t, endWorldPos, duration, handle);
    d.jumpPower = jumpPower;
    // At least one hop, so 0 or a negative count still makes a jump.
    d.jumps = std::max(numJumps, 1);
    return handle;
}

Tween Path(Transform& t, std::span<const Vector3> waypoints, float duration, PathType type) {
    Tween handle;
    // The waypoints are copied, so the span need only live through this call. The curve itself is
    // built later, since it begins at the position the transform has when the tween starts.
    // `param` stays zero, as the waypoints hold the destination.
    OnTransform(Kind::Path, t, {}, duration, handle).path.SetWaypoints(waypoints, type);
    return handle;
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    Tween handle;
    // No transform or target is set here, so a tween whose setter refers to an object needs
    // SetTarget to be tied to that object's life.
    TweenData& d = Create(Kind::Float, duration, handle);
    d.getFloat = std::move(getter);
    d.setFloat = std::move(setter);
    // Float tweens share the Vector3 fields and use x alone.
    d.param = {endValue, 0, 0};
    return handle;
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    Tween handle;
    TweenData& d = Create(Kind::Vector, duration, handle);
    d.getVector = std::move(getter);
    d.setVector = std::move(setter);
    d.param = endValue;
    return handle;
}

Tween Value(float from, float to, float duration, std::function<void(float)> setter) {
    Tween handle;
    TweenData& d = Create(Kind::Float, duration, handle);
    d.setFloat = std::move(setter);
    d.from = {from, 0, 0};
    // Marks `from` as given: there is no getter to read a start value with.
    d.fixedFrom = true;
    d.param = {to, 0, 0};
    return handle;
}

Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    Tween handle;
    TweenData& d = Create(Kind::Vector, duration, handle);
    d.setVector = std::move(setter);
    d.from = from;
    // As for the float form, the start is fixed and getVector is left unset.
    d.fixedFrom = true;
    d.param = to;
    return handle;
}

// Like the two below, returns the manager's count of killed tweens and passes `complete` on to it.
int KillTweensOf(const Transform& t, bool complete) { return TweenManager::Current().KillTweensOf(&t, complete); }
int KillTweensOf(const Object& target, bool complete) { return TweenManager::Current().KillTweensOf(&target, complete); }
int KillTweensById(std::string_view id, bool complete) { return TweenManager::Current().KillById(id, complete); }

}  // namespace engine::tween
