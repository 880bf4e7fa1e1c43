#pragma once
// Trigger raisers: a collider of the tagged object entering, staying in (every
// physics step) or leaving this object's trigger volume calls `onHappened` with
// that collider, after `startDuration` (see ContactRaiser.h).
#include <functional>

#include "engine/base/ListenerList.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/wiring/ContactRaiser.h"

namespace stackshot::framework {

class TriggerEventRaiser : public ContactRaiser<engine::Ref<engine::Collider>> {
public:
    engine::Event<engine::Collider&> onHappened;

    // Code listeners, called after the wired list; RemoveListener takes the id back.
    engine::ListenerId AddListener(std::function<void(engine::Collider&)> listener) {
        return listeners_.Add(std::move(listener));
    }
    void RemoveListener(engine::ListenerId id) { listeners_.Remove(id); }

protected:
    TriggerEventRaiser() : ContactRaiser("TriggerEventRaiser") {}
    void Contact(engine::Collider& other) { Happen(other.gameObject(), engine::Ref<engine::Collider>(&other)); }

private:
    void Deliver(const engine::Ref<engine::Collider>& held) override {
        engine::Collider* other = held.Get();
        if (!other) return;
        const auto alive = LifeToken();
        onHappened.Invoke(*other);
        if (*alive && held.Get()) listeners_.Call(*other);
    }

    engine::ListenerList<engine::Collider&> listeners_;
};

class TriggerEnter final : public TriggerEventRaiser {
public:
    void OnTriggerEnter(engine::Collider& other) override { Contact(other); }
};

class TriggerStay final : public TriggerEventRaiser {
public:
    void OnTriggerStay(engine::Collider& other) override { Contact(other); }
};

class TriggerExit final : public TriggerEventRaiser {
public:
    void OnTriggerExit(engine::Collider& other) override { Contact(other); }
};

}  // namespace stackshot::framework
