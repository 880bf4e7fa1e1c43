#pragma once
// The stickman, the tower on the runner and the "StickmanCard" track kind.
#include "engine/scene/Template.h"

namespace engine {
class Transform;
}

namespace stackshot {

// "Stickman": a stickman with twelve bodies (ages 1..12, age 1 shown), each
// with its holder point, animator, weapon and stick figure.
engine::Template StickmanTemplate();

// The tower under the runner's root: the tower base with the main stickman,
// the StickmanManager and the StickmanAnimations host.
void BuildTower(engine::Transform& playerRoot);

// Layout kind "StickmanCard" (fields: cardAge, cardType "Add" | "Replace").
void RegisterStickmanTrackKinds();

}  // namespace stackshot
