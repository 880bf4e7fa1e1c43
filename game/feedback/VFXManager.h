#pragma once
// One-shot effects taken from the pools by type. Each effect returns itself to
// its pool by deactivating when it has finished; the manager hands it out and
// forgets it.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"
#include "game/feedback/FxKind.h"

namespace engine { class Material; }

namespace stackshot {

class VFXManager : public MonoSingleton<VFXManager> {
public:
    // A type whose pool is missing plays nothing.
    void Play(FxKind fxType, engine::Vector3 position);
    void Play(FxKind fxType, engine::Vector3 position, engine::Quaternion quaternion);
    // A "FinishObjectFX" burst drawn with `material` (the hexagon's own), so the
    // debris has the hexagon's colour.
    void PlayFinishObjectFX(engine::Vector3 position, engine::Material* material);
};

}  // namespace stackshot
