#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// Depth first, without the starting object itself. The callback must not add or remove children or
// components, as both lists are being iterated.
template <class F>
void ForEachDescendant(const Transform& t, F&& f) {
    for (Transform* child : t.children()) {
        for (const auto& c : child->gameObject().components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
        ForEachDescendant(*child, f);
    }
}

// A unit direction: anywhere on the sphere, or within `coneDegrees` of +z.
Vector3 Direction(ParticleRandom& random, ParticleShape shape, float coneDegrees) {
    const float u = random.Next01(), v = random.Next01();
    float cosTheta = 1 - 2 * u;  // uniform over the sphere's area
    if (shape == ParticleShape::Cone) {
        const float lowest = std::cos(Mathf::Clamp(coneDegrees, 0.0f, 180.0f) * Mathf::Deg2Rad);
        // Cosine is blended rather than the angle, to spread directions evenly over the cap's
        // area: at 25 degrees it ranges from 1 down to about 0.906.
        cosTheta = Mathf::LerpUnclamped(1.0f, lowest, u);
    }
    // Rounding could make the difference slightly negative, and its square root NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = 2 * Mathf::PI * v;
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (withChildren) ForEachDescendant(transform(), [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    StopSelf(behavior);
    if (withChildren) ForEachDescendant(transform(), [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    count_ = 0;
    if (withChildren) ForEachDescendant(transform(), [](ParticleSystem& ps) { ps.count_ = 0; });
}

void ParticleSystem::PlaySelf() {
    awakePlayPending_ = false;
    if (playing_ || !IsActiveAndEnabled()) return;
    EnsureCapacity();
    random_.Seed(randomSeed);
    time_ = 0;
    rateCarry_ = 0;
    playing_ = emitting_ = burstPending_ = true;
    finishPending_ = false;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    // A Stop before the first update also cancels the pending awake play.
    awakePlayPending_ = false;
    // Only a running play leaves a finish pending, so stopping an idle system does not trigger the
    // stop action.
    if (playing_) finishPending_ = true;
    playing_ = emitting_ = burstPending_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) count_ = 0;
}

void ParticleSystem::Emit(int count) {
    EnsureCapacity();
    if (Tracked()) CapturePose();
    for (int i = 0; i < count && count_ < static_cast<int>(buffer_.size()); ++i) Spawn(0);
}

void ParticleSystem::EnsureCapacity() {
    const size_t capacity = static_cast<size_t>(std::max(maxParticles, 0));
    // A changed maxParticles takes effect at the next play start or Emit; shrinking drops the
    // particles at the end of the buffer.
    if (buffer_.size() == capacity) return;
    buffer_.resize(capacity);
    count_ = std::min(count_, static_cast<int>(capacity));
}

// On waking, at load, so that the first frame that plays finds both ready.
void ParticleSystem::Awake() {
    EnsureCapacity();
    Tracked();
}

void ParticleSystem::OnEnable() { awakePlayPending_ = true; }

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = burstPending_ = finishPending_ = awakePlayPending_ = false;
    count_ = 0;
}

void ParticleSystem::Update() {
    if (awakePlayPending_) {
        awakePlayPending_ = false;
        if (playOnAwake) PlaySelf();
    }
    // A pending finish keeps the simulation running even with no particles left, so that the stop
    // action is still reached.
    if (playing_ || count_ > 0 || finishPending_) Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
    const bool tracked = Tracked();
    if (tracked) CapturePose();
    int live = 0;
    // In place; the living close ranks over the dead, stable so draw order does not shuffle.
    for (int i = 0; i < count_; ++i) {
        Particle& p = buffer_[i];
        if (!Advance(p, dt, tracked)) continue;
        if (live != i) buffer_[live] = p;
        ++live;
    }
    count_ = live;

    if (emitting_) EmitOver(dt);

    if (playing_ && !emitting_ && count_ == 0) {
        playing_ = false;
        finishPending_ = true;
    }
    if (finishPending_ && count_ == 0) {
        finishPending_ = false;
        if (stopAction == ParticleStopAction::Disable) gameObject().SetActive(false);
    }
}

// Whether a particle lives on depends on its age alone, never on where it is.
bool ParticleSystem::Advance(Particle& p, float dt, bool tracked) const {
    p.age += dt;
    if (p.age >= p.lifetime) return false;
    if (!tracked) return true;
    p.velocity += pose_.gravity * dt;
    p.position += p.velocity * dt;
    return true;
}

bool ParticleSystem::Tracked() {
    if (!motion_) motion_ = &Runtime::Get<ParticleMotion>();
    return motion_->tracked;
}

void ParticleSystem::CapturePose() {
    const Transform& t = transform();
    pose_.position = t.position();
    pose_.rotation = t.rotation();
    pose_.scale = t.lossyScale();
    const Vector3 down{0, -kGravity * gravityModifier, 0};
    // Local particles turn with the object, so gravity is rotated into its frame to keep pointing
    // down in the world.
    pose_.gravity = simulationSpace == ParticleSimulationSpace::World ? down : pose_.rotation.Inverse() * down;
}

// Walks this frame's slice of the play through cycle ends: a looping play starts
// the next cycle (and its burst) there, a single play stops emitting.
void ParticleSystem::EmitOver(float dt) {
    // The minimum length also bounds the loop, since a full cycle uses up at least kMinDuration of
    // the frame.
    const float cycle = std::max(duration, kMinDuration);
    float elapsed = 0;
    for (;;) {
        if (burstPending_) {
            burstPending_ = false;
            for (int i = 0; i < burstCount; ++i) Spawn(dt - elapsed);
        }
        const float left = std::max(dt - elapsed, 0.0f);
        const float toEnd = cycle - time_;
        // With a cycle of 5, time_ at 4.9 and dt 0.25, the first pass emits over 0.1 s and ends
        // the cycle. The next spawns the burst at age 0.15 and emits over the remaining 0.15 s. A
        // frame that stops exactly on the boundary also ends the cycle.
        if (left < toEnd) {
            EmitAtRate(left, elapsed, dt);
            time_ += left;
            return;
        }
        EmitAtRate(toEnd, elapsed, dt);
        elapsed += toEnd;
        if (!looping) {
            time_ = cycle;
            emitting_ = false;
            return;
        }
        time_ = 0;
        burstPending_ = true;
    }
}

// The k-th particle owed over the segment is due (k - carry) / rate seconds into
// it; it is born that much before the frame's end, so emission is smooth whatever
// the frame rate.
void ParticleSystem::EmitAtRate(float segment, float segmentStart, float dt) {
    if (emissionRate <= 0 || segment <= 0) return;
    // With a carry of 0.5, a rate of 10 and a segment of 0.1 s, 1.5 are owed: one particle is due
    // 0.05 s in, and 0.5 carries over.
    const float owed = rateCarry_ + emissionRate * segment;
    const int n = static_cast<int>(std::floor(owed));
    for (int k = 1; k <= n; ++k) {
        const float due = segmentStart + (k - rateCarry_) / emissionRate;
        Spawn(std::max(dt - due, 0.0f));
    }
    rateCarry_ = owed - n;
}

void ParticleSystem::Spawn(float age) {
    // Every spawn draws the same number of values, full buffer or not, so the
    // sequence does not depend on capacity.
    const Vector3 dir = Direction(random_, shape, coneAngle);
    const float radius = shapeRadius * random_.Next01();
    const float speed = startSpeed.At(random_.Next01());
    const float lifetime = startLifetime.At(random_.Next01());
    const float size = startSize.At(random_.Next01());
    if (count_ >= static_cast<int>(buffer_.size())) return;

    const bool tracked = Tracked();
    Particle p;
    p.position = dir * radius;
    p.velocity = dir * speed;
    if (tracked && simulationSpace == ParticleSimulationSpace::World) {
        p.position = pose_.position + pose_.rotation * Vector3::Scale(pose_.scale, p.position);
        p.velocity = pose_.rotation * p.velocity;
    }
    p.lifetime = lifetime;
    p.size = size;
    p.color = startColor;
    p.age = 0;
    if (age > 0 && !Advance(p, age, tracked)) return;
    if (p.lifetime <= 0) return;
    buffer_[count_++] = p;
}

}  // namespace engine
