#pragma once
// The physics of one runtime (Runtime::Service<PhysicsWorld>): the colliders and
// bodies that are active and enabled, the layer collision matrix, the queries, and
// the step that moves bodies and reports trigger contacts. The static functions of
// Physics (Physics.h) use the current runtime's world.
//
// The step runs in the runtime's Physics phase, once per fixed step, after the fixed
// updates: bodies integrate, then every collider is looked at in its pose of that
// moment (whatever moved it: a body, a tween, an update), then contacts are found
// and their callbacks run at once, before anything else moves: first every trigger
// contact of the step, then every solid one.
//
// Contacts. A pair of colliders is in contact when both are active and enabled,
// their layers collide, they are on different objects, not on the same Rigidbody,
// and their shapes overlap (touching counts). It is a trigger contact when at least
// one of them is a trigger (no Rigidbody needed), and a solid contact when neither
// is and at least one moves with a Rigidbody (kinematic or not); two solids without
// a body are never in contact. Bodies do not push each other: a solid contact is
// reported, not resolved. On the first step of a contact the Enter callback runs, on
// each later step Stay, and Exit on the first step they no longer overlap; a pair
// that turns from trigger to solid (or back) exits as the one kind and enters as the
// other in the same step. When one collider is disabled, deactivated or destroyed,
// its Exit runs at once, from within that call, so the other side always sees its
// contacts end. Each callback goes to every component of both objects that
// overrides one of that kind's callbacks (disabled components too), through
// Guarded: OnTriggerEnter / Stay / Exit with the other collider, OnCollisionEnter /
// Stay / Exit with a Collision (Collision.h) that names the other side. Callbacks
// may enable, disable and destroy colliders, even at once; a collider that leaves
// in the middle of a pair's callbacks cuts them short (its exit still runs), and a
// listener added by a callback hears from the next step on.
//
// Unloading. Nothing in a scene that is being unloaded hears of contacts any more:
// a contact between two colliders of unloading scenes ends silently, and one with a
// collider that stays loaded ends with an exit for the side that stays.
//
// Queries see the poses of the last step, plus the colliders enabled and the shapes
// edited since; SyncTransforms() brings them up to date first. A step allocates
// nothing once its buffers have grown to the scene.
#include <cstdint>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
struct Collision;
class GameObject;
class Rigidbody;
class Transform;

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world; the first call joins it to the runtime's Physics phase.
    static PhysicsWorld& Current();
    static PhysicsWorld& Of(Runtime& runtime);

    // One step of dt seconds (the Physics phase calls it with the fixed step).
    void Step(float dt);
    void SyncTransforms();

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, LayerMask mask,
                 bool hitTriggers) const;
    // Every hit, nearest first.
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out, LayerMask mask,
                   bool hitTriggers) const;
    // Colliders that overlap the sphere (touching counts); `out` is cleared first.
    int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out, bool hitTriggers) const;

    // Room for this many colliders and bodies more than are registered now, made
    // now (at load), so that joining later allocates nothing until there are more.
    void Reserve(size_t colliders, size_t bodies);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collides(a, b); }

    PhysicsSettings settings;
    size_t colliderCount() const { return scan_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Slot {
        Collider* collider = nullptr;  // null: free
        GameObject* go = nullptr;
        WorldShape shape;
        uintptr_t chain = 0;        // the parents `body` was found under
        Rigidbody* body = nullptr;  // the attached body, looked up again when stale
        bool bodyStale = true;
        uint32_t listens = 0;      // which contact callbacks (callback::Triggers, Collisions) the object has
        uint32_t listensSeen = 0;  // the step `listens` was last checked in
        uint32_t scanIndex = 0;
        // The object's component list when `listens` was worked out: where it was, how
        // long, and its pointers summed up. Any change to the list changes one of these.
        const void* componentsAt = nullptr;
        size_t componentCount = 0;
        uintptr_t componentSum = 0;
    };
    // Every registered collider, packed tight.
    struct ScanItem {
        const Transform* transform;
        const GameObject* go;
        uint32_t id;
    };
    // The owner's bits of a broad-phase entry (Meta).
    static constexpr uint32_t kLayerBits = 0xffu;  // 255: a layer outside 0..31, which collides with nothing
    static constexpr uint32_t kTriggerBit = 1u << 8;
    static constexpr uint32_t kSphereBit = 1u << 9;
    static constexpr uint32_t kBodyBit = 1u << 10;  // moves with a Rigidbody: may touch solids

    enum class Kind : uint8_t { Enter, Stay, Exit };
    enum class State : uint8_t { Pending, Delivered, Closed };
    struct Event {
        uint64_t key;
        Kind kind;
        State state;
    };
    static constexpr uint64_t kNoKey = ~0ull;

    // Registration (Collider, Rigidbody).
    void Add(Collider& c);
    void Remove(Collider& c);  // ends its contacts, with callbacks
    void Forget(Collider& c);  // ends its contacts silently (a collider destroyed unannounced)
    void Leave(Collider& c, bool announce);
    void MarkDirty(const Collider& c);  // its shape, trigger flag or body changed
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Forget(Rigidbody& b);
    void BodyChanged(Rigidbody& b);  // the colliders below it look up their body again

    void Join(Runtime& runtime);
    void Refresh();  // re-reads the shape of every collider whose pose changed
    void Reshape(uint32_t id);
    void RefreshBelow(const Transform& t);
    uint32_t Meta(uint32_t id) const;
    uint64_t Accept(const BroadPhase::Entry& a, const BroadPhase::Entry& b);  // a pair key or kNoKey
    bool PassesQuery(uint32_t id, LayerMask mask, bool hitTriggers) const;
    // Passes the broad phase's bits of a collider that may pass a query; all when
    // they are not known to be current.
    struct MetaFilter {
        bool all;           // every entry passes
        uint32_t layers;    // the query's mask
        uint32_t excluded;  // bits that fail it
        bool operator()(uint32_t meta) const {
            const uint32_t layer = meta & kLayerBits;
            return all || (layer < 32 && ((layers >> layer) & 1u) && !(meta & excluded));
        }
    };
    MetaFilter QueryFilter(LayerMask mask, bool hitTriggers) const;

    // Contacts (PhysicsContacts.cpp).
    void FindContacts();
    void Diff();
    // Dispatch and ends of contacts (TriggerDispatch.cpp).
    void Dispatch();
    void EndContacts(uint32_t id, bool announce);
    void DeliverExits(size_t from);
    bool Deliver(Kind kind, uint64_t key, const Event* event);
    bool NotifyAll(Kind kind, bool solid, uint32_t self, uint32_t other, const Event* event);
    Collision CollisionWith(uint32_t self, uint32_t other) const;
    bool Alive(uint32_t id) const { return slots_[id].collider != nullptr; }
    uint32_t Listens(uint32_t id);  // the contact callback bits of the object's components
    bool Hears(uint32_t id) const;  // false once its scene is being unloaded
    void Release(uint32_t id);
    void EndBusy();

    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
    LayerMatrix layers_;
    BroadPhase broad_;
    std::vector<Slot> slots_;
    std::vector<ScanItem> scan_;
    std::vector<uint32_t> free_, freeLater_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> bodyScratch_;
    uint32_t step_ = 0;
    bool stepping_ = false;
    bool fullPass_ = false;                           // layer rules changed: every settled pair is looked at again
    static constexpr uint64_t kLayersUnseen = ~0ull;  // a count never reached
    uint64_t layerChangesSeen_ = kLayersUnseen;       // Transform::layerChanges() at the last refresh

    // Pair keys: (smaller id << 32) | larger id. Sorted vectors, reused every step.
    std::vector<uint64_t> contacts_;  // pairs in contact now
    std::vector<uint64_t> carried_, fresh_, next_;
    std::vector<Event> events_;    // of the step being dispatched
    std::vector<uint64_t> exits_;  // exits due from EndContacts, a stack across nested calls
    bool dispatching_ = false;
    int busy_ = 0;  // dispatch or EndContacts under way: freed ids wait
};

}  // namespace engine
