#pragma once
// The runner's template: the finger-delta object and the runner "Player" with
// its trigger, its movement, its contact handling, the tower's base "Root"
// and the cameras.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot {

// Builds both objects under `parent`, or as roots of the scene being built (or
// the active one), and returns the runner. Tuning comes from GameConfig.
engine::GameObject& BuildRunner(engine::Transform* parent = nullptr);

// The camera rigs riding with `runner` (start, main, finish) under the root that
// pulls back as the tower grows, the win's confetti, and the main camera that
// follows the live rig. Part of BuildRunner.
void BuildCameras(engine::Transform& runner);

}  // namespace stackshot
