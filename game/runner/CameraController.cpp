/*
 * Switches camera objects on and off as run events arrive. Start subscribes the handlers on the
 * event bus, which must exist by then.
 */
#include "game/runner/CameraController.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"

namespace stackshot {
namespace {
// Lets a rig be left unset: the switch then skips it.
void SetActive(engine::GameObject* go, bool state) {
    if (go) go->SetActive(state);
}
}  // namespace

void CameraController::Start() {
    auto* bus = EventManager::Instance();
    bus->SubscribeEvent(GameEventType::GameWon, [this] { SetActive(confetties, true); });
    bus->SubscribeEvent(GameEventType::GameStart, [this] {
        SetActive(startCam, false);
        SetActive(mainCam, true);
    });
    bus->SubscribeEvent(GameEventType::ReachedFinish, [this] {
        SetActive(mainCam, false);
        SetActive(finishCam, true);
    });
}

}  // namespace stackshot
