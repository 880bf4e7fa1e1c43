// Running the contact callbacks (trigger and solid), and ending contacts when a
// collider leaves.
//
// Callbacks may disable, enable or destroy colliders (even at once), so nothing
// here holds a collider across a callback: after each call the pair's two ids are
// checked again, and ids freed meanwhile are not reused before the work is done.
#include "engine/base/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairKey.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void PhysicsWorld::Dispatch() {
    if (events_.empty()) return;
    dispatching_ = true;
    ++busy_;
    // events_ keeps its size until the end: pointers into it stay valid.
    for (Event& e : events_) {
        if (e.state != State::Pending) continue;
        e.state = State::Delivered;
        Deliver(e.kind, e.key, &e);
    }
    events_.clear();
    dispatching_ = false;
    EndBusy();
}

bool PhysicsWorld::Deliver(Kind kind, uint64_t key, const Event* event) {
    uint32_t a = pairkey::First(key), b = pairkey::Second(key);
    if (!Alive(a) || !Alive(b)) return false;
    const bool solid = pairkey::IsSolid(key);
    return NotifyAll(kind, solid, a, b, event) && NotifyAll(kind, solid, b, a, event);
}

// Calls every listener of the pair's kind on `self`'s object about `other`. False
// when the pair fell apart during a call (a collider left, or the event was closed).
bool PhysicsWorld::NotifyAll(Kind kind, bool solid, uint32_t self, uint32_t other, const Event* event) {
    const uint32_t bit = solid ? callback::Collisions : callback::Triggers;
    if (!(Listens(self) & bit) || !Hears(self)) return true;
    const auto& components = slots_[self].go->components();
    Collider* arg = slots_[other].collider;
    // Taken once for all the object's listeners; it holds references, not pointers.
    const Collision collision = solid ? CollisionWith(self, other) : Collision{};
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!(c->CallbackMask() & bit)) continue;
        if (solid) {
            switch (kind) {
                case Kind::Enter: Guarded("OnCollisionEnter", [&] { c->OnCollisionEnter(collision); }); break;
                case Kind::Stay: Guarded("OnCollisionStay", [&] { c->OnCollisionStay(collision); }); break;
                case Kind::Exit: Guarded("OnCollisionExit", [&] { c->OnCollisionExit(collision); }); break;
            }
        } else {
            switch (kind) {
                case Kind::Enter: Guarded("OnTriggerEnter", [&] { c->OnTriggerEnter(*arg); }); break;
                case Kind::Stay: Guarded("OnTriggerStay", [&] { c->OnTriggerStay(*arg); }); break;
                case Kind::Exit: Guarded("OnTriggerExit", [&] { c->OnTriggerExit(*arg); }); break;
            }
        }
        if (!Alive(self) || !Alive(other) || (event && event->state == State::Closed)) return false;
    }
    return true;
}

Collision PhysicsWorld::CollisionWith(uint32_t self, uint32_t other) const {
    const Slot& mine = slots_[self];
    const Slot& theirs = slots_[other];
    auto velocity = [](const Rigidbody* body) { return body && !body->isKinematic ? body->velocity : Vector3{}; };
    GameObject* object = theirs.body ? &theirs.body->gameObject() : theirs.go;
    return {Ref<Collider>(theirs.collider), Ref<Rigidbody>(theirs.body), Ref<GameObject>(object),
            velocity(theirs.body) - velocity(mine.body)};
}

// An object whose scene is being unloaded is past its last callback: it has been
// told it is disabled, and what it would do now (raise into a bus that is gone,
// start work on a scene that ends) could only go wrong.
bool PhysicsWorld::Hears(uint32_t id) const {
    const Scene* scene = slots_[id].go->scene();
    return !scene || scene->isRunning();
}

// Most track objects have no contact callbacks. Which ones an object has is kept
// with the component list it was read from, so a stay costs a look at the list, not
// at each component, and at most one look per step's dispatch (a listener added by a
// callback hears from the next step on).
uint32_t PhysicsWorld::Listens(uint32_t id) {
    Slot& s = slots_[id];
    if (dispatching_) {
        if (s.listensSeen == step_) return s.listens;
        s.listensSeen = step_;
    }
    const auto& components = s.go->components();
    uintptr_t sum = 0;
    for (const auto& c : components) sum += reinterpret_cast<uintptr_t>(c.get());
    if (components.data() == s.componentsAt && components.size() == s.componentCount && sum == s.componentSum)
        return s.listens;
    s.componentsAt = components.data();
    s.componentCount = components.size();
    s.componentSum = sum;
    s.listens = 0;
    for (const auto& c : components) s.listens |= c->CallbackMask() & (callback::Triggers | callback::Collisions);
    return s.listens;
}

// The contacts of `id` end now. Every pair that its two sides have seen begin gets
// exactly one exit; a pair whose enter was not delivered yet ends unseen.
void PhysicsWorld::EndContacts(uint32_t id, bool announce) {
    const size_t from = exits_.size();
    if (dispatching_) {
        // contacts_ already holds this step's pairs; the events say what was delivered.
        for (Event& e : events_) {
            if (e.state == State::Closed || !pairkey::Involves(e.key, id)) continue;
            bool seen = e.state == State::Delivered ? e.kind != Kind::Exit : e.kind != Kind::Enter;
            e.state = State::Closed;
            if (seen) exits_.push_back(e.key);
        }
    } else {
        for (uint64_t key : contacts_)
            if (pairkey::Involves(key, id)) exits_.push_back(key);
    }
    std::erase_if(contacts_, [id](uint64_t key) { return pairkey::Involves(key, id); });
    // Exits an outer call took on but has not delivered yet: deliver them now, while
    // this collider still exists.
    for (size_t i = 0; i < from; ++i)
        if (exits_[i] != kNoKey && pairkey::Involves(exits_[i], id)) {
            uint64_t key = exits_[i];
            exits_[i] = kNoKey;
            exits_.push_back(key);
        }
    if (announce) DeliverExits(from);
    exits_.resize(from);
}

void PhysicsWorld::DeliverExits(size_t from) {
    for (size_t i = from; i < exits_.size(); ++i) {
        uint64_t key = exits_[i];
        if (key == kNoKey) continue;
        exits_[i] = kNoKey;
        Deliver(Kind::Exit, key, nullptr);
    }
}

}  // namespace engine
