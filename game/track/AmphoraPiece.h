#pragma once
// One piece of a jar's shell. When it breaks off it leaves the jar, flies out
// under physics and then hops onto the conveyor band, which carries it to the
// minigame's grinder.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class MeshCollider;
class Rigidbody;
}  // namespace engine

namespace stackshot {

class Amphora;
class BandObject;

class AmphoraPiece : public engine::Component {
public:
    // Broken pieces need no contacts with anything (see ConfigureAmphoraPieceLayer).
    static constexpr int kLayer = 16;
    static constexpr float kDamagedScale = 0.9f, kSquashedScale = 0.7f, kSquashSeconds = 0.15f;

    Amphora* GetAmphora() const { return amphora; }
    BandObject* GetBandObject() const { return bandObject; }
    engine::Rigidbody* Body() const { return rb; }
    engine::Vector3 OriginalScale() const { return originalScale; }
    engine::Vector3 ExplosionDirection() const { return explosionDirection; }

    // Adds the body (kinematic until it breaks), the band mover and a collider.
    void Init(Amphora& amphora);
    void Break();
    // A squash on every hit that leaves the piece attached.
    void DamageEffect();

private:
    Amphora* amphora = nullptr;
    BandObject* bandObject = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::MeshCollider* col = nullptr;
    engine::tween::Tween punchTween;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 explosionDirection{};
};

}  // namespace stackshot
