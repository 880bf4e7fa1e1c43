/*
 * Forwards each static call to the world of the current runtime, looked up anew every time, so no
 * state is kept here and the first call may be what joins that world to the Physics phase.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, LayerMask mask,
                      bool hitTriggers) {
    // Direction is normalized first: (0,0,5) with maxDistance 2 reaches 2 units, not 10. A miss
    // leaves `hit` untouched.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, mask, hitTriggers);
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out, LayerMask mask,
                        bool hitTriggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, out, mask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, out, mask, hitTriggers);
    return out;
}

int Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out, bool hitTriggers) {
    // A negative or NaN radius returns 0 with `out` emptied.
    return PhysicsWorld::Current().OverlapSphere(center, radius, mask, out, hitTriggers);
}

// Existing contacts between the two layers get their Exit in the next step, not here.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore); }

// A layer outside 0..31 reads as ignored.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b); }

float Physics::GroundHeight() { return PhysicsWorld::Current().settings.groundHeight; }
void Physics::SetGroundHeight(float y) { PhysicsWorld::Current().settings.groundHeight = y; }
Vector3 Physics::Gravity() { return PhysicsWorld::Current().settings.gravity; }
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().settings.gravity = gravity; }

// Only shapes are re-read; contacts and callbacks wait for the next step.
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
