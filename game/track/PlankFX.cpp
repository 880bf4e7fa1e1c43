#include "game/track/PlankFX.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Random.h"
#include "game/core/Tuning.h"

namespace stackshot {
namespace {

float PlankBackForce() { return Tuning().PlankBackForce; }

}  // namespace

void KnockBack(engine::Rigidbody& body, float pushForce, float spinForce) {
    body.AddForce(engine::Vector3::Back() * pushForce);
    body.AddTorque(Random::InsideUnitSphere() * spinForce);
}

void PlankFX::CaptureDefaultPositions() {
    defaultPositions.clear();
    for (engine::Rigidbody* part : parts)
        defaultPositions.push_back(part ? part->transform().localPosition() : engine::Vector3{});
}

// The burst waits for the first update: a pool wakes each new copy once
// before it puts it to sleep, and a push given then would still be waiting
// in the bodies when the copy is first used.
void PlankFX::OnEnable() {
    ResetParts();
    burstPending = true;
}

void PlankFX::OnDisable() { KillShrinks(); }

void PlankFX::Update() {
    if (burstPending) {
        burstPending = false;
        Explode();
        return;
    }
    remaining -= engine::Time::DeltaTime();
    if (remaining <= 0) gameObject().SetActive(false);
}

void PlankFX::ResetParts() {
    KillShrinks();
    shrinks.resize(parts.size());  // allocates only when the parts change
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Rigidbody* part = parts[i];
        if (!part) continue;
        engine::Transform& t = part->transform();
        if (i < defaultPositions.size()) t.SetLocalPosition(defaultPositions[i]);
        t.SetLocalRotation(engine::Quaternion::Identity());
        t.SetLocalScale(engine::Vector3::One());
        // What the last burst left moving must not add to this one.
        part->velocity = engine::Vector3::Zero();
        part->angularVelocity = engine::Vector3::Zero();
    }
}

void PlankFX::Explode() {
    remaining = Lifetime;
    const float force = PlankBackForce();
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Rigidbody* part = parts[i];
        if (!part) continue;
        KnockBack(*part, force, force * 10);
        shrinks[i] = engine::tween::Scale(part->transform(), engine::Vector3::Zero(), ShrinkDuration).SetDelay(ShrinkDelay);
    }
}

void PlankFX::KillShrinks() {
    for (engine::tween::Tween& shrink : shrinks) shrink.Kill();
}

}  // namespace stackshot
