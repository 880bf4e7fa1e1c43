/*
 * Names weapon kinds, supplies the muzzle, and toggles visibility only for weapons with
 * hideOnFire, leaving others untouched.
 */
#include "game/stickmen/Weapon.h"

#include "engine/scene/GameObject.h"

namespace stackshot {

const char* Weapon::ToString(Types type) {
    static const char* const names[kTypeCount] = {"Stone",   "Axe",      "Spear",    "Bow", "Crossbow", "Shuriken",
                                                  "Shotgun", "Revolver", "Thompson", "M16", "Javelin",  "SciFi"};
    // The table follows the enum's order, so a new kind needs its name at the matching index.
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeCount ? names[i] : "?";
}

engine::Transform& Weapon::FirePoint() const { return firePoint ? *firePoint : transform(); }

void Weapon::Show() {
    if (hideOnFire) gameObject().SetActive(true);
}

void Weapon::Hide() {
    if (hideOnFire) gameObject().SetActive(false);
}

}  // namespace stackshot
