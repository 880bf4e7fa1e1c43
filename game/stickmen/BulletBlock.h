#pragma once
// A damage receiver that does nothing: a collider carrying it simply stops
// bullets, with their hit effect.
#include "engine/scene/Component.h"
#include "game/combat/IDamageable.h"

namespace stackshot {

class BulletBlock : public engine::Component, public IDamageable {
public:
    void TakeDamage(float, engine::Vector3) override {}
};

}  // namespace stackshot
