#pragma once
// Owns the tower of stickmen, bottom first: where each one stands, keeping the
// count at the player's capacity, accepting stickmen from cards and the
// minigame, replacing the weakest, and the runner's scale for the count.
// The stickmen move themselves; the manager decides order, places and scale.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/seq/Sequence.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Transform;
}

namespace stackshot {

class Stickman;

class StickmanManager : public MonoSingleton<StickmanManager> {
public:
    Stickman* mainStickman = nullptr;       // stands on the tower base; the first one added
    engine::Transform* tower = nullptr;     // the tower base
    engine::Vector3 defaultScale{1, 1, 1};  // runner's root scale with one stickman
    engine::Vector3 maxScale{1, 1, 1};      // ... with GameConfig.MaxStickmanCount stickmen

    engine::Transform* Tower() const { return tower; }
    const std::vector<Stickman*>& Stickmen() const { return stickmen; }
    bool HaveStickman() const { return !stickmen.empty(); }
    Stickman* FirstStickman() const { return stickmen.front(); }  // the list must not be empty
    Stickman* TopStickman() const { return stickmen.back(); }
    Stickman* LowestStickman() const { return lowestStickman; }
    // 0 with one stickman, 1 at the maximum; not clamped.
    float TowerPercent() const;
    engine::Vector3 CurrentScale() const;

    void CheckCapasity();
    bool CompareWithLowestStickman(Stickman& newStickman);
    bool ReplaceStickman(Stickman& newStickman, float delay);
    void AddNewStickman(Stickman& stickman, float delay, bool fitDirectly);
    void AddNewStickman(Stickman& stickman, int lvl, float delay, bool fitDirectly);
    void UpdateTower();
    // The age stage the run has reached: the bought one, raised by the LEVEL
    // gates passed in this run (one-based, on the bodies' scale).
    int RunEvolutionLevel() const;
    // After a LEVEL gate: every stickman below the run's stage takes it, and all re-seat.
    void RaiseToRunEvolution();
    // The holder of the place `stickman` occupies (it must be in the list).
    engine::Transform* FindHolder(const Stickman& stickman) const;

    // Place of `stickman` in the list, -1 when not in it.
    int IndexOf(const Stickman& stickman) const;
    // Called by a dying stickman; nothing if it is not in the list.
    void Remove(const Stickman& stickman);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    static constexpr int kNoLevel = -1 << 30;

    void Add(Stickman& stickman, int lvl, float delay, bool fitDirectly);
    void Accept(Stickman& stickman, int lvl, bool fitDirectly);
    engine::seq::Sequence AddLater(engine::Ref<Stickman> stickman, int lvl, float delay, bool fitDirectly);
    void StartMainStickman();
    void UpdateMainStickmanLevel();
    void StopAll();

    std::vector<Stickman*> stickmen;
    Stickman* lowestStickman = nullptr;
    bool firstCheckCompleted = false;
};

}  // namespace stackshot
