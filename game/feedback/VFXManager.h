#pragma once
// One-shot effects taken from the pools by type. Each effect returns itself to
// its pool by deactivating when it has finished; the manager hands it out and
// forgets it.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"
#include "game/feedback/FxKind.h"

namespace engine {
class Material;
}

namespace stackshot {

class VFXManager : public MonoSingleton<VFXManager> {
public:
    // A type whose pool is missing plays nothing.
    void Play(FxKind fxType, engine::Vector3 position);
    void Play(FxKind fxType, engine::Vector3 position, engine::Quaternion quaternion);
    // A "FinishObjectFX" burst drawn with `material` (the hexagon's own), so the
    // debris has the hexagon's colour.
    void PlayFinishObjectFX(engine::Vector3 position, engine::Material* material);

    // Something broke with a bang (a gate's planks or wall, a finish hexagon):
    // what broke says so here, and the scene builder points `onImpact` at what
    // jolts the view. One callback, called in place: an engine::Event would
    // copy its list of listeners on every call.
    void Impact() const {
        if (onImpact) onImpact();
    }
    std::function<void()> onImpact;
};

}  // namespace stackshot
