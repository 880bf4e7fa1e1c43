#pragma once
// Physics of the current runtime through static calls: queries, the layer collision
// matrix and world settings. See PhysicsWorld.h for when contacts are reported.
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray crosses within maxDistance. A ray that starts
    // inside a collider does not hit it; one that lies in a face's plane does.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                        LayerMask mask = LayerMask::Everything(), bool hitTriggers = true);
    // Every collider the ray crosses, nearest first; `out` is cleared first.
    static int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out,
                          LayerMask mask = LayerMask::Everything(), bool hitTriggers = true);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything(), bool hitTriggers = true);
    // Colliders touching the sphere; `out` is cleared first and does not allocate
    // while it has the capacity.
    static int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                             bool hitTriggers = true);

    // Whether colliders on layers a and b make contacts (default: every pair does).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static float GroundHeight();
    static void SetGroundHeight(float y);
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Brings the queries up to the poses of now instead of those of the last step.
    static void SyncTransforms();
};

}  // namespace engine
