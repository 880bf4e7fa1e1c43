/*
 * Dresses a speed band when it is enabled, then runs a sequence that shifts the texture of its
 * shared material at the end of each frame; disabling sets that texture back to zero offset.
 */
#include "game/runner/SpeedObstacle.h"

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/seq/Sequences.h"
#include "game/core/Tuning.h"

namespace stackshot {

void SpeedObstacle::OnEnable() {
    // A speed of 0 counts as faster.
    const bool faster = speed >= 0;
    const GameConfig& config = Tuning();
    // Both entries must exist before indexing; with fewer, the renderer keeps its material.
    if (config.SpeedBandMaterials.size() < 2)
        engine::Log::Error("SpeedObstacle: GameConfig.SpeedBandMaterials needs two materials");
    else if (meshRenderer) meshRenderer->sharedMaterial = config.SpeedBandMaterials[faster ? 0 : 1];
    transform().SetEulerAngles(faster ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0});
    engine::seq::StartSequence(*this, Scroll());
}

engine::seq::Sequence SpeedObstacle::Scroll() {
    for (;;) {
        co_await engine::seq::WaitForEndOfFrame();
        if (meshRenderer && meshRenderer->sharedMaterial) meshRenderer->sharedMaterial->mainTextureOffset = offset;
        offset.y -= 0.01f;  // per frame, not per second
    }
}

void SpeedObstacle::OnDisable() {
    // The material is shared, so the last offset would otherwise stay on it after this band stops.
    if (meshRenderer && meshRenderer->sharedMaterial) meshRenderer->sharedMaterial->mainTextureOffset = {};
}

}  // namespace stackshot
