/*
 * Switches a pickup's collider on or off, if one is assigned.
 */
#include "game/finish/Money.h"

#include "engine/physics/Collider.h"

namespace stackshot {

void Money::SetCollider(bool state) {
    if (moneyCollider) moneyCollider->SetEnabled(state);
}

}  // namespace stackshot
