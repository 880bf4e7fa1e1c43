#pragma once
// The world around the track: a meadow under it and props beside it (trees,
// rocks, edge posts) that scroll past as the runner goes, so the track no
// longer floats in an empty sky and its speed reads. Looks only: nothing has a
// collider, and the layout is drawn from a random stream of its own (the same
// seed, the same scenery), so the game's own draws are left as they were.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot {

// Roots of the scene being built, following `runner` along z.
engine::GameObject& BuildScenery(engine::Transform& runner);

}  // namespace stackshot
