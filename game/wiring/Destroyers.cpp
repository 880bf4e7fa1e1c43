/*
 * Hands a chosen component or the component's own object to the engine's destroy call, on request
 * or when a timer ends.
 */
#include "game/wiring/Destroyers.h"

#include "engine/rx/Timers.h"
#include "engine/scene/GameObject.h"

namespace stackshot::framework {

void DestroyComponent::Destroy() {
    if (engine::Component* target = componentToDestroy.Get()) engine::GameObject::Destroy(*target);
}

void DestroySceneObject::Destroy() { engine::GameObject::Destroy(gameObject()); }

void DestroyAfter::Start() {
    // The callback captures this, so the subscription is bound to the component's life.
    engine::rx::Timer(delay).Subscribe([this] { engine::GameObject::Destroy(gameObject()); }).AddTo(*this);
}

}  // namespace stackshot::framework
