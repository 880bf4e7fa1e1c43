#pragma once
// Tweens (in the current runtime): a value goes from where it is when the
// tween starts (after its delay) to an end value over `duration` seconds of
// scaled time, eased (OutQuad unless set). Each function returns a handle to
// configure further; see TweenHandle.h.
//
//   tween::MoveX(t, 3, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([&] { ... });
#include <functional>
#include <span>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::tween {

// Positions: world, or one world axis (the other axes are left alone).
Tween Move(Transform& t, Vector3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);

Tween Scale(Transform& t, Vector3 to, float duration);  // the local scale
Tween Scale(Transform& t, float to, float duration);

// To Euler angles (degrees), world or local.
Tween Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);

// Swings the local scale by up to `punch` around where it was and comes back
// exactly there; `vibrato` swings per second, `elasticity` (0..1) how far the
// swings go back past the start.
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// To `endWorldPos` in `numJumps` hops, each `jumpPower` high.
Tween Jump(Transform& t, Vector3 endWorldPos, float jumpPower, int numJumps, float duration);

// Along a path from the current position through the waypoints (world), at
// constant speed; SetLookAt turns the transform along it.
Tween Path(Transform& t, std::span<const Vector3> waypoints, float duration, PathType type = PathType::CatmullRom);

// Any value through a getter and a setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
// From a given start, without a getter.
Tween Value(float from, float to, float duration, std::function<void(float)> setter);
Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);

// Kills the tweens of a transform (or of a SetTarget object); returns how many.
int KillTweensOf(const Transform& t, bool complete = false);
int KillTweensOf(const Object& target, bool complete = false);
int KillTweensById(std::string_view id, bool complete = false);

}  // namespace engine::tween
