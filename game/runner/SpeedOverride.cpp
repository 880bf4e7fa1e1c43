/*
 * Sets the player's speed override on entering the volume and clears it on leaving, with one
 * lookup filtering the contacts for both.
 */
#include "game/runner/SpeedOverride.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/runner/Player.h"
#include "game/movement/SlideMovement.h"

namespace stackshot {
namespace {
// Null for an object without the tag or when no Player exists; both handlers then do nothing.
SlideMovement* PlayerMovementOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return nullptr;
    Player* player = Player::Instance();
    return player ? player->SlideMovement() : nullptr;
}
}  // namespace

void SpeedOverride::OnTriggerEnter(engine::Collider& other) {
    if (auto* movement = PlayerMovementOf(other)) movement->OverrideSpeed(speed);
}

void SpeedOverride::OnTriggerExit(engine::Collider& other) {
    if (auto* movement = PlayerMovementOf(other)) movement->ClearOverride();
}

}  // namespace stackshot
