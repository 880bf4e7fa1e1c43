#pragma once
// Rings of prebuilt particle systems, one ring per particle type. Playing a
// type restarts the oldest copy of its ring, finished or not, so at most the
// ring's size of one type plays at once and nothing is created while playing.
// Callers reach the manager of the current scene through `scr()`.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/core/RegisteredInstance.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace stackshot {

class ParticleManager : public engine::Component {
public:
    enum class ParticleType : int32_t {
        AmphoraHit = 0,
        Grinder = 1,
        StoneHit = 2,
        AxeHit = 3,
        SpearHit = 4,
        ArrowHit = 5,
        ShurikenHit = 6,
        BulletHit = 7,
        RocketHit = 8,
        LaserHit = 9,
    };
    static constexpr int kParticleTypeCount = 10;
    static const char* ToString(ParticleType type);

    // One ring.
    class ParticleClass {
    public:
        std::string name;  // display name, the type's
        ParticleType particleType = ParticleType::AmphoraHit;
        engine::Template particlePrefab;  // a particle system on its root
        int poolCount = 0;
        std::vector<engine::Ref<engine::ParticleSystem>> particles;  // in creation order
        int i = 0;                                                   // the next copy to hand out

        // Builds `poolCount` copies under `parent`.
        void Init(engine::Transform& parent);
        // The next copy, cyclically; null for an empty ring. A copy that went down
        // with an object it followed is built again in its place.
        engine::ParticleSystem* GetParticle();

    private:
        engine::ParticleSystem* Build();
        engine::Transform* container_ = nullptr;
    };

    std::vector<ParticleClass> particleClasses;
    // The manager of the current scene (the last one woken in this runtime).
    static ParticleManager* scr() { return RegisteredInstance<ParticleManager>::Get(); }

    void Awake() override;
    void Start() override;  // builds the rings under a "Particles" child

    // Plays the next copy of the type's ring at the position; with a parent, the
    // copy then follows it.
    void PlayParticle(ParticleType particleType, engine::Vector3 worldPosition, engine::Transform* parent = nullptr);
    void PlayParticle(ParticleType particleType, engine::Vector3 worldPosition, engine::Quaternion worldRotation,
                      engine::Transform* parent = nullptr);

private:
    // The first ring of the type, or null.
    ParticleClass* GetParticleClass(ParticleType particleType);
    engine::ParticleSystem* NextParticle(ParticleType particleType);
    void Restart(engine::ParticleSystem& particle, engine::Transform* parent);
};

}  // namespace stackshot
