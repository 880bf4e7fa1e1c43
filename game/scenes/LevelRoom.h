#pragma once
// Room, made when a level is built, for what its run adds to the scene graph and
// physics, so that the run's frames allocate nothing for it:
// - the hit effects that stick to what a bullet hit: every object that carries a
//   collider, or sits below one that redirects its hit effects, can take a few
//   more children (the effects are pooled; only these child lists would grow);
// - every body of the level knocked off to the top of its scene (bricks,
//   splinters, pieces);
// - the physics world's registry, for the level's colliders and those of every
//   pooled item at once (bullets, splinters, pieces in use together).
// It changes nothing else about the objects.
namespace engine {
class Scene;
}

namespace stackshot {

void MakeRoomForTheRun(engine::Scene& level);

}  // namespace stackshot
