#pragma once
// The finish and weapon-evolution objects that level layouts place:
// "FinishField" (rows of hexagons with money inside, the high-score sign and
// the level's FinishManager) and "WeaponEvolveObject". Each reads its own
// settings, so bad layout data fails at load with one line naming the file,
// the object and the field. Also the main scene's PlayerEvolutionHandler.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot {

class UpgradePart;

void RegisterFinishTrackKinds();

// The handler with one stand-in weapon model per evolution step (one more than
// GameConfig's thresholds), the first shown, at the handler object's origin.
engine::GameObject& BuildPlayerEvolutionHandler(engine::Transform& parent, UpgradePart* evolveUpgrade);

}  // namespace stackshot
