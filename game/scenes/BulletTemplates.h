#pragma once
// The shooting side of the main scene and the track: the pooled "Bullet"
// template with one model per weapon kind, the tower's aim predictor and the
// timer-driven shooter, and the layout kinds "BulletBlock" (a wall that stops
// bullets with their hit effect) and "Target" (a practice target with health).
#include "engine/scene/Template.h"

namespace engine {
class Transform;
}

namespace stackshot {

// Root "Bullet" on the "Bullet" layer: a Bullet, its trigger sphere (off until
// fired) and twelve BulletModel children in Weapon::Types order.
engine::Template BulletTemplate();

// The TargetPredictor on a child of `player` (the ray starts at chest height)
// and a PlayerShootHandler with its own fire point under `managers`.
void BuildShooting(engine::Transform& managers, engine::Transform& player);

void RegisterShootingTrackKinds();

}  // namespace stackshot
