/*
 * Turns an effect kind into a pool name and takes an object from that pool at the given place. The
 * PoolManager is looked up on each call, and without one nothing plays. PlayFinishObjectFX also
 * uses the object it gets back, to change how it is drawn.
 */
#include "game/feedback/VFXManager.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Needed.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

PoolManager* Pools() { return Needed<PoolManager>("VFXManager", "PoolManager"); }

}  // namespace

void VFXManager::Play(FxKind fxType, engine::Vector3 position) {
    if (auto* pools = Pools()) pools->GetFromPool(PoolNameOf(fxType), position);
}

void VFXManager::Play(FxKind fxType, engine::Vector3 position, engine::Quaternion quaternion) {
    if (auto* pools = Pools()) pools->GetFromPool(PoolNameOf(fxType), position, quaternion);
}

void VFXManager::PlayFinishObjectFX(engine::Vector3 position, engine::Material* material) {
    auto* pools = Pools();
    engine::GameObject* item = pools ? pools->GetFromPool("FinishObjectFX", position) : nullptr;
    if (!item) {
        if (pools) engine::Log::Error("VFXManager: no \"FinishObjectFX\" pool");
        return;
    }
    // Set on each call, because a reused effect may still carry the material of an earlier
    // hexagon.
    if (auto* particles = item->GetComponent<engine::ParticleSystem>()) particles->renderer.sharedMaterial = material;
    else engine::Log::Error("VFXManager: the \"FinishObjectFX\" effect has no particle system on its root");
}

}  // namespace stackshot
