#pragma once
// The runner's template: the finger-delta object and the runner "Player" with
// its trigger, its movement, its contact handling and the tower's base "Root".
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot {

// Builds both objects under `parent`, or as roots of the scene being built (or
// the active one), and returns the runner. Tuning comes from GameConfig.
engine::GameObject& BuildRunner(engine::Transform* parent = nullptr);

}  // namespace stackshot
