#pragma once
// A weapon-evolution target on the track. Every bullet that hits it knocks a
// few pieces out of it; the pieces fly to the in-game evolution bar and, on
// arrival, feed the player's evolve value with the latest hit's damage shared
// out among them (a hit of d is worth d once all its pieces are in). Its health
// label only counts down; at 0 it stays and keeps sending pieces. When the
// runner reaches it its collider goes off, so bullets and aim move on.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/combat/IDamageable.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class WeaponEvolveObject : public engine::Component, public IDamageable {
public:
    static constexpr float kArriveDistance = 0.5f;
    // Pieces come out at (±2.1, 2 + 0..2.1, 0) from the object.
    static constexpr float kSpreadX = 2.1f, kRise = 2, kSpreadY = 2.1f;

    engine::Collider* baseCollider = nullptr;  // what bullets hit
    float health = 0;
    engine::TextMesh* healthText = nullptr;
    // Added to the bar handle's screen position; z is the pieces' depth in front of the camera.
    engine::Vector3 screenMoveOffset{};
    // Where the pieces fly, asked every frame they move (the in-game panel's
    // evolution bar handle); set by the scene builder. Null: nowhere.
    std::function<engine::Transform*()> barHandle;

    float CurrentHealth() const { return currentHealth; }
    int PiecesInFlight() const { return static_cast<int>(moveObjects.size()); }

    void Awake() override;
    void Start() override;
    // The runner (tagged "Player") reached it: bullets pass from now on.
    void OnTriggerEnter(engine::Collider& other) override;
    void TakeDamage(float damage, engine::Vector3 hitpoint) override;
    // Moves the pieces while the latest hit's step runs.
    void Update() override;
    // Ends the step; pieces in flight wait for the next hit.
    void OnDisable() override;

private:
    void ShowHealth();
    void SpawnPieces();
    bool PieceTarget(engine::Vector3& out);

    float currentHealth = 0;
    // The per-frame step of the latest hit: while it runs, pieces fly and are
    // credited with this hit's damage (earlier pieces too).
    bool stepping = false;
    float stepDamage = 0;
    engine::Vector3 worldPos{}, direction{};
    std::vector<engine::Ref<engine::GameObject>> moveObjects;
    engine::Ref<engine::Camera> camera;  // the main camera, looked up again once it is gone or off
    bool reportedMissing = false;        // a missing bar, camera, pool or handler is logged once
};

}  // namespace stackshot
