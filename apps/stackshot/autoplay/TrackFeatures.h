#pragma once
// What the autoplay sees of the track ahead: each thing the runner may touch or
// shoot, as a box across the track with a worth. Touch features count when the
// runner's lane crosses them; aim features count when the lane points at them
// from within firing range (the tower shoots straight ahead).
//
// The track's colliders are gathered once per level: what each one is (a coin,
// a gate, a hazard) does not change during a run, only whether it is active,
// where it is, and what a gate is worth. A look ahead then reads just those.
// This does not steer; Steering picks the lane from the features.
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Collider;
class Component;
class Scene;
}  // namespace engine

namespace stackshot::app {

struct Feature {
    enum class Kind { Touch, Aim };
    Kind kind = Kind::Touch;
    float zMin = 0, zMax = 0;  // along the track (world z)
    float xMin = 0, xMax = 0;  // across it (world x)
    float worth = 0;           // negative: to be avoided

    bool operator==(const Feature&) const = default;
};

// The order TrackMap::Read gives: by box, then kind, then worth.
bool FeatureBefore(const Feature& a, const Feature& b);

class TrackMap {
public:
    // Every collider of the level scenes (the main scene holds only the runner
    // and the interface), active or not, that is worth anything to the runner.
    void Gather();
    // Whether scenes were loaded or unloaded since Gather.
    bool Stale() const;
    // The features of the active colliders still in a level scene that lie in
    // fromZ .. toZ. Their order depends only on their boxes and worths, never on
    // where they sit in the hierarchy, so the sums made from them do not change
    // when something is moved to another parent. `out` is reused.
    void Read(std::vector<Feature>& out, float fromZ, float toZ) const;

private:
    enum class Thing : std::uint8_t { LoseZone, Obstacle, KnockBackPad, Coin, Gate, HighGate, Evolution, Amphora, Card };
    struct Entry {
        engine::Ref<engine::Collider> collider;
        Thing thing;
        engine::Ref<engine::Component> owner;  // the gate, high gate or card that gives the worth
    };

    std::vector<Entry> entries_;
    std::vector<const engine::Scene*> scenes_;  // the scenes at Gather, in order
    const engine::Scene* main_ = nullptr;
};

}  // namespace stackshot::app
