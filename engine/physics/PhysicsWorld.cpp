#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PairKey.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Hashes the ancestors' addresses in order; a root gives 0. Reshape compares the result with the
// stored one to notice a new parent at any level, and so repeats the search for a body only when
// it may have changed.
uintptr_t ChainOf(const Transform& t) {
    uintptr_t h = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) h = h * 1000003u ^ reinterpret_cast<uintptr_t>(p);
    return h;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Of(Runtime::Current()); }

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    PhysicsWorld& world = runtime.Service<PhysicsWorld>();
    // An unset runtime_ marks a world that has not joined yet, so the physics hook is added once.
    if (!world.runtime_) world.Join(runtime);
    return world;
}

void PhysicsWorld::Join(Runtime& runtime) {
    runtime_ = &runtime;
    // Room for the contacts of a busy scene up front, so that a step rarely has to grow them.
    constexpr size_t kPairs = 512;
    for (auto* v : {&contacts_, &carried_, &fresh_, &next_, &exits_}) v->reserve(kPairs);
    events_.reserve(kPairs);
    hook_ = runtime.AddHook(Phase::Physics, [this] { Step(runtime_->clock().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    if (runtime_) runtime_->RemoveHook(hook_);
    // Colliders and bodies may outlive the world; with world_ cleared, their later calls no longer
    // reach it. Freed slots hold no collider.
    for (Slot& s : slots_)
        if (s.collider && s.collider->world_ == this) s.collider->world_ = nullptr;
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

// ---- registration ----

void PhysicsWorld::Add(Collider& c) {
    uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Freed ids are parked in these; reserving here keeps removal allocation-free.
        free_.reserve(slots_.capacity());
        freeLater_.reserve(slots_.capacity());
    }
    const Transform& t = c.transform();
    Slot& s = slots_[id];
    s = Slot{};
    s.collider = &c;
    s.go = &c.gameObject();
    s.scanIndex = static_cast<uint32_t>(scan_.size());
    scan_.push_back({&t, s.go, id});
    c.transform().CountColliders(1);
    c.transform().SetColliderHint(id);
    c.world_ = this;
    c.slot_ = id;
    s.shape = c.ShapeAt(WorldPose(t));
    s.chain = ChainOf(t);
    s.body = bodies_.empty() ? nullptr : c.attachedRigidbody();
    s.bodyStale = false;
    broad_.Insert(id, s.shape.box, Meta(id), step_);
}

void PhysicsWorld::Reserve(size_t colliders, size_t bodies) {
    // On top of what is registered now (some of it may be on its way out), and
    // bodies are few: twice as many.
    bodies_.reserve(2 * (bodies_.size() + bodies));
    // Ids of freed slots are reused first, so ids stay below the most ever registered at once.
    slots_.reserve(slots_.size() + colliders);
    scan_.reserve(scan_.size() + colliders);
    free_.reserve(slots_.capacity());
    freeLater_.reserve(slots_.capacity());
    broad_.Reserve(slots_.capacity());
}

void PhysicsWorld::Remove(Collider& c) { Leave(c, true); }

void PhysicsWorld::Forget(Collider& c) { Leave(c, false); }

void PhysicsWorld::Leave(Collider& c, bool announce) {
    uint32_t id = c.slot_;
    c.world_ = nullptr;  // it may be enabled again from an exit callback: that takes a new slot
    c.transform().CountColliders(-1);
    ++busy_;
    broad_.Erase(id);
    uint32_t at = slots_[id].scanIndex;
    scan_[at] = scan_.back();
    slots_[scan_[at].id].scanIndex = at;
    scan_.pop_back();
    EndContacts(id, announce);
    Release(id);
    EndBusy();
}

void PhysicsWorld::Release(uint32_t id) {
    slots_[id] = Slot{};
    freeLater_.push_back(id);
}

void PhysicsWorld::EndBusy() {
    if (--busy_ > 0) return;
    free_.insert(free_.end(), freeLater_.begin(), freeLater_.end());
    freeLater_.clear();
}

// Edits are rare: the shape is taken at once, so that queries see it too.
void PhysicsWorld::MarkDirty(const Collider& c) { Reshape(c.slot_); }

void PhysicsWorld::Add(Rigidbody& b) {
    b.world_ = this;
    bodies_.push_back(&b);
    BodyChanged(b);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    // Comes first so that, when the last body leaves, Reshape finds bodies_ empty and clears the
    // slots' body without a search.
    Forget(b);
    BodyChanged(b);
}

void PhysicsWorld::Forget(Rigidbody& b) {
    b.world_ = nullptr;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &b));
}

void PhysicsWorld::BodyChanged(Rigidbody& b) {
    bodyScratch_.clear();
    b.gameObject().GetComponentsInChildren(bodyScratch_, true);
    for (Collider* c : bodyScratch_) {
        if (c->world_ != this) continue;
        // A body coming or going leaves the chain of parents as it was, so the hash alone would
        // not trigger a new search.
        slots_[c->slot_].bodyStale = true;
        MarkDirty(*c);  // its pairs are looked at again with the new body
    }
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
    if (stepping_) return;
    stepping_ = true;
    ++step_;
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(settings, dt);
    Refresh();
    broad_.Prepare(step_, [this](uint32_t a, uint32_t b) { return layers_.Collides(int(a), int(b)); });
    FindContacts();
    Diff();
    Dispatch();
    stepping_ = false;
}

// This empties the journal, yet the next step misses nothing: the refreshed colliders are now in
// the moving tier, where pairs are looked for.
void PhysicsWorld::SyncTransforms() { Refresh(); }

// Only what moved is looked at: the colliders on and below every transform the
// journal lists (a move or a new layer since the last step). Subtrees without a
// registered collider (inactive ones have none) are skipped, and so is a listed
// transform below another listed one: the walk from that one covers it.
void PhysicsWorld::Refresh() {
    const auto& journal = Transform::Journal();
    for (size_t i = 0; i < journal.size(); ++i) {
        const Transform* t = journal[i];
        if (!t || t->collidersBelow() == 0) continue;
        bool covered = false;
        for (const Transform* p = t->parent(); p && !covered; p = p->parent()) covered = p->InJournal();
        if (covered) continue;
        // The usual mover, a bullet: one collider, on the object itself.
        if (t->collidersBelow() == 1 && t->collidersHere() == 1) {
            uint32_t id = t->colliderHint();
            if (id < slots_.size() && slots_[id].collider && scan_[slots_[id].scanIndex].transform == t) {
                if (slots_[id].go->activeInHierarchy()) Reshape(id);
                continue;
            }
        }
        RefreshBelow(*t);
    }
    Transform::ClearJournal();
    // The journal was the current runtime's: its layers are seen only if that is ours.
    layerChangesSeen_ = &Runtime::Current() == runtime_ ? Transform::layerChanges() : kLayersUnseen;
}

// The counts on each transform say where the colliders are: the components are
// looked at only on objects that have one, children only when some are below.
void PhysicsWorld::RefreshBelow(const Transform& t) {
    const GameObject& go = t.gameObject();
    if (t.collidersBelow() == 0 || !go.activeInHierarchy()) return;
    uint32_t here = t.collidersHere();
    for (size_t i = 0; here > 0 && i < go.components().size(); ++i)
        if (Collider* collider = go.components()[i]->AsCollider(); collider && collider->world_ == this) {
            Reshape(collider->slot_);
            --here;
        }
    if (t.collidersBelow() == t.collidersHere()) return;
    for (const Transform* child : t.children())
        if (child->collidersBelow() > 0) RefreshBelow(*child);
}

void PhysicsWorld::Reshape(uint32_t id) {
    Slot& s = slots_[id];
    const Transform& t = *scan_[s.scanIndex].transform;
    s.shape = s.collider->ShapeAt(WorldPose(t));
    uintptr_t chain = ChainOf(t);
    if (chain != s.chain) {
        s.chain = chain;
        s.bodyStale = true;
    }
    if (s.bodyStale) {
        s.body = bodies_.empty() ? nullptr : s.collider->attachedRigidbody();
        s.bodyStale = false;
    }
    // Done even if the box is the same: entering the moving tier is what gets the pairs tested
    // again after a change of trigger flag, layer or body.
    broad_.Update(id, s.shape.box, Meta(id), step_);
}

uint32_t PhysicsWorld::Meta(uint32_t id) const {
    const Slot& s = slots_[id];
    int layer = s.go->layer();
    uint32_t meta = layer >= 0 && layer < 32 ? static_cast<uint32_t>(layer) : kLayerBits;
    if (s.collider->isTrigger()) meta |= kTriggerBit;
    if (s.shape.kind == ShapeKind::Sphere) meta |= kSphereBit;
    if (s.body) meta |= kBodyBit;
    return meta;
}

// A trigger pair, a solid pair (neither a trigger, one at least on a body), or none.
uint64_t PhysicsWorld::Accept(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
    uint32_t either = a.meta | b.meta;
    const bool trigger = (either & kTriggerBit) != 0;
    if (!trigger && !(either & kBodyBit)) return kNoKey;
    if (!layers_.Collides(static_cast<int>(a.meta & kLayerBits), static_cast<int>(b.meta & kLayerBits))) return kNoKey;
    const Slot& sa = slots_[a.id];
    const Slot& sb = slots_[b.id];
    if ((either & kSphereBit) && !ShapesOverlap(sa.shape, sb.shape)) return kNoKey;
    if (sa.go == sb.go) return kNoKey;
    if (sa.body && sa.body == sb.body) return kNoKey;
    return trigger ? pairkey::Make(a.id, b.id) : pairkey::MakeSolid(a.id, b.id);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Collides(a, b) != ignore) return;
    layers_.SetIgnore(a, b, ignore);
    // Settled pairs are otherwise carried over from the last step untested, so they would miss the
    // new rule.
    fullPass_ = true;
}

// ---- queries ----

bool PhysicsWorld::PassesQuery(uint32_t id, LayerMask mask, bool hitTriggers) const {
    const Slot& s = slots_[id];
    return mask.Contains(s.go->layer()) && (hitTriggers || !s.collider->isTrigger());
}

// The same question asked of the broad phase's copy of the bits, so that a walk
// passes over the others without a look at their shapes. The copy is current when
// every layer change has been seen by a refresh (trigger flags are taken at once);
// otherwise every entry may pass, and PassesQuery decides.
PhysicsWorld::MetaFilter PhysicsWorld::QueryFilter(LayerMask mask, bool hitTriggers) const {
    if (!Runtime::HasCurrent() || &Runtime::Current() != runtime_ || layerChangesSeen_ != Transform::layerChanges())
        return {true, 0, 0};
    return {false, mask.value, hitTriggers ? 0u : kTriggerBit};
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, LayerMask mask,
                           bool hitTriggers) const {
    float length = direction.Magnitude();
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
    const Ray ray = Ray::Through(origin, direction / length);
    float limit = maxDistance;
    bool found = false;
    RayContact best{};
    Collider* bestCollider = nullptr;
    broad_.RayWalk(ray, limit, QueryFilter(mask, hitTriggers), [&](const BroadPhase::Entry& e, float& lim) {
        // Boxes take the inline test; the rest of the work is for the rare hit.
        RayContact c;
        float enter, exit;
        RaySpan(e.box, ray, lim, enter, exit);
        if (enter > exit || exit < 0.0f) return;  // misses the box around the shape
        if (e.meta & kSphereBit) {
            if (!RayHits(slots_[e.id].shape, ray, lim, c)) return;
        } else if (enter < 0.0f) {
            if (StrictlyInside(e.box, ray.origin)) return;  // starts inside
            c.t = 0.0f;                                     // starts on the surface: touching counts
        } else {
            c.t = enter;
        }
        if ((found && c.t >= lim) || !PassesQuery(e.id, mask, hitTriggers)) return;
        if (!(e.meta & kSphereBit)) c.normal = BoxNormalAt(e.box, ray, c.t);
        lim = c.t;
        found = true;
        best = c;
        bestCollider = slots_[e.id].collider;
    });
    if (found) hit = {bestCollider, ray.origin + ray.dir * best.t, best.normal, best.t};
    return found;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out,
                             LayerMask mask, bool hitTriggers) const {
    out.clear();
    float length = direction.Magnitude();
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return 0;
    const Ray ray = Ray::Through(origin, direction / length);
    float limit = maxDistance;
    broad_.RayWalk(ray, limit, QueryFilter(mask, hitTriggers), [&](const BroadPhase::Entry& e, float& lim) {
        RayContact c;
        if (RayHits(slots_[e.id].shape, ray, lim, c) && PassesQuery(e.id, mask, hitTriggers))
            out.push_back({slots_[e.id].collider, ray.origin + ray.dir * c.t, c.normal, c.t});
    });
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(out.size());
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                bool hitTriggers) const {
    out.clear();
    if (!(radius >= 0.0f)) return 0;
    Vector3 r{radius, radius, radius};
    // The cube around the sphere is a coarse filter: with radius 1 at the origin, a box whose
    // nearest corner is (0.9,0.9,0.9) passes it, but lies about 1.56 away and fails
    // SphereOverlaps.
    broad_.Query({center - r, center + r}, [&](const BroadPhase::Entry& e) {
        if (SphereOverlaps(center, radius, slots_[e.id].shape) && PassesQuery(e.id, mask, hitTriggers))
            out.push_back(slots_[e.id].collider);
    });
    return static_cast<int>(out.size());
}

}  // namespace engine
