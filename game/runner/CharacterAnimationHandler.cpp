/*
 * Sets the animator's "Run" trigger on GameStart, through a reference that turns empty if the
 * animator is destroyed first.
 */
#include "game/runner/CharacterAnimationHandler.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/core/EventManager.h"

namespace stackshot {

void CharacterAnimationHandler::Start() {
    EventManager::Instance()->SubscribeEvent(GameEventType::GameStart, [animator = engine::Ref(animator)] {
        if (auto* a = animator.Get()) a->SetTrigger("Run");
    });
}

}  // namespace stackshot
