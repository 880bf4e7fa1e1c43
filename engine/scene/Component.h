#pragma once
// Components and their lifecycle.
//
// Callbacks (each runs on the main thread; a derived class overrides what it needs):
//   Awake      once, the first time the component's object is active in the hierarchy
//              ("when it initialises"). For a loaded scene, every object of the scene
//              exists before the first Awake of that scene runs.
//   OnEnable   every time the component becomes active and enabled (right after Awake
//              the first time).
//   Start      once, at the beginning of the first update phase that begins after the
//              component became active and enabled ("on its first frame"). A component
//              enabled during a frame's update phase (or later in that frame) starts in
//              the next frame. If it is disabled before that, Start waits until it is
//              active and enabled again at an update phase.
//   FixedUpdate  every fixed step, once started.
//   Update     every frame, once started ("every frame").
//   LateUpdate every frame after all updates, tweens and timers ("after all per-frame updates").
//   OnDisable  every time it stops being active and enabled: its object (or a parent)
//              was deactivated, the component was disabled, or it is being destroyed.
//   OnDestroy  once, when the component is really destroyed, only if Awake ran.
//   OnTriggerEnter / Stay / Exit  physics contacts of a trigger on the same object.
//   OnCollisionEnter / Stay / Exit  solid physics contacts of a collider on the same
//              object (see engine/physics/PhysicsWorld.h).
//
// Destruction is deferred: Destroy() marks the object; it keeps running until the
// frame's destroy phase, where OnDisable and OnDestroy run and the memory is freed.
// Only callbacks a class overrides are dispatched (detected when the component is
// added), so thousands of passive components cost nothing per frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

namespace callback {
enum : uint32_t {
    Start = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    FixedUpdate = 1u << 3,
    Triggers = 1u << 4,
    Collisions = 1u << 5,
};
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }
    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

    // Lifetime listeners for modules that bind work to a component (subscriptions,
    // timers, sequences). A listener runs once per disable / once at destroy.
    using ListenerId = uint32_t;
    ListenerId AddDisableListener(std::function<void()> fn);
    ListenerId AddDestroyListener(std::function<void()> fn);
    void RemoveListener(ListenerId id);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    uint32_t CallbackMask() const { return callbacks_; }
    // Cheaper than a dynamic_cast where physics walks many components.
    virtual Collider* AsCollider() { return nullptr; }

private:
    friend class GameObject;
    friend class Runtime;

    void RefreshActive();  // recomputes active-and-enabled and runs the callbacks
    void RunDisableListeners();
    void RunDestroyListeners();

    GameObject* gameObject_ = nullptr;
    uint32_t callbacks_ = 0;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool runningListeners_ = false;
    int slots_[3] = {-1, -1, -1};  // update, late update, fixed update list slots

    struct Listener {
        ListenerId id;
        bool onDestroy;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
};

// Which callbacks T overrides: a member declared by T (or any base between it and
// Component) has a pointer type other than Component's own.
template <class T>
constexpr uint32_t CallbackMaskOf() {
    uint32_t m = 0;
    if (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= callback::Start;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= callback::Update;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= callback::LateUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= callback::FixedUpdate;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) m |= callback::Triggers;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) m |= callback::Triggers;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>) m |= callback::Triggers;
    using OnCollision = void (Component::*)(const Collision&);
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>) m |= callback::Collisions;
    if (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>) m |= callback::Collisions;
    if (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) m |= callback::Collisions;
    return m;
}

}  // namespace engine
