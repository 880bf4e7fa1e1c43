#pragma once
// A particle effect, simulated headless and deterministically so that game logic
// (pooled effects returning themselves, counts, timing) behaves as on a device and
// a renderer can draw the live particles.
//
// A play runs in cycles of `duration` seconds: each cycle starts with a burst of
// `burstCount` particles and emits `emissionRate` per second throughout. A
// non-looping system stops emitting after one cycle and stops playing when its
// last particle dies; then, with stopAction Disable, it deactivates its object.
// Stop() ends emission at once (optionally clearing); the same stop action runs
// when the remaining particles are gone.
//
// playOnAwake plays the system at the first update after each enable, so settings
// assigned right after AddComponent (or by a template) apply. Disabling the system
// clears it. Particles live in a buffer of maxParticles, sized when a play starts,
// so a frame never allocates; emission beyond it is dropped. In a runtime whose
// ParticleMotion is off, particles keep their counts, ages and sizes but not
// their positions (nothing draws them there).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleMotion.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleStopAction { None, Disable };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// Local: particles move with the object; World: they stay where they were emitted.
enum class ParticleSimulationSpace { Local, World };
// Sphere: any direction; Cone: within coneAngle of the object's +z.
enum class ParticleShape { Sphere, Cone };

class ParticleSystem : public Component {
public:
    static constexpr float kMinDuration = 0.05f;

    // Main settings.
    float duration = 5;  // seconds per cycle, at least kMinDuration
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = 5;
    ParticleRange startSpeed = 5;
    ParticleRange startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 units/s² down, in world space
    int maxParticles = 256;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    uint32_t randomSeed = 1;  // every play from a stop replays the same particles
    // Emission.
    float emissionRate = 10;  // particles per second
    int burstCount = 0;       // at the start of every cycle
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25;   // degrees
    float shapeRadius = 0;  // particles start up to this far from the centre
    // Drawing.
    ParticleSystemRenderer renderer;

    // With children, every ParticleSystem below this object does the same.
    // Playing a system that plays already does nothing; one that is not active
    // and enabled cannot play.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether the system plays or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return count_; }
    float time() const { return time_; }  // seconds into the current cycle
    std::span<const Particle> particles() const { return {buffer_.data(), static_cast<size_t>(count_)}; }

    // The particle buffer is made on waking, at load for scene and pooled systems,
    // so that the first play in a running level allocates nothing. A system that
    // may first wake while a level runs (under an object kept off until then)
    // makes it at once with Prepare, once maxParticles is set.
    void Prepare() { EnsureCapacity(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One simulation step of `deltaTime` seconds (what Update does with the frame's delta).
    void Simulate(float deltaTime);

private:
    struct Pose {
        Vector3 position, scale{1, 1, 1};
        Quaternion rotation;
        Vector3 gravity;  // in simulation space
    };
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void EnsureCapacity();
    bool Tracked();  // this runtime's ParticleMotion
    void CapturePose();
    void EmitOver(float deltaTime);
    void EmitAtRate(float segment, float segmentStart, float deltaTime);
    void Spawn(float age);
    bool Advance(Particle& p, float dt, bool tracked) const;

    std::vector<Particle> buffer_;
    int count_ = 0;
    ParticleRandom random_;
    const ParticleMotion* motion_ = nullptr;  // looked up on waking, or at the first use before
    Pose pose_;
    float time_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool burstPending_ = false;
    bool finishPending_ = false;  // stopped; the stop action runs once the particles are gone
    bool awakePlayPending_ = false;
};

}  // namespace engine
