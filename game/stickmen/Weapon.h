#pragma once
// A body's weapon model: its kind (which also picks the bullet model and the
// hit effect) and its muzzle. A weapon with hideOnFire is only visible
// between the "Ready" and "Fire" moments of each firing loop.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class Weapon : public engine::Component {
public:
    enum class Types : int32_t {
        Stone = 0,
        Axe = 1,
        Spear = 2,
        Bow = 3,
        Crossbow = 4,
        Shuriken = 5,
        Shotgun = 6,
        Revolver = 7,
        Thompson = 8,
        M16 = 9,
        Javelin = 10,
        SciFi = 11,
    };
    static constexpr int kTypeCount = 12;
    static const char* ToString(Types type);

    Types type = Types::Stone;
    int age = 0;  // the age the model belongs to; kept for the editor's sake
    engine::Transform* firePoint = nullptr;
    bool hideOnFire = false;

    // The muzzle; the weapon's own transform when none was set.
    engine::Transform& FirePoint() const;
    Types Type() const { return type; }

    void Show();
    void Hide();
};

}  // namespace stackshot
