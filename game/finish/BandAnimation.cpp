#include "game/finish/BandAnimation.h"

#include "engine/renderdata/Material.h"
#include "engine/seq/Sequences.h"
#include "game/core/Tuning.h"

namespace stackshot {

void BandAnimation::Start() { engine::seq::StartSequence(*this, Scroll()); }

void BandAnimation::OnEnable() {
    // The scroll stops with the component and, on purpose, starts again with it
    // from where it stood: a band is always running while it can be seen, so a
    // band switched off with its area (or the level) moves on when shown again.
    if (HasStarted()) engine::seq::StartSequence(*this, Scroll());
}

void BandAnimation::OnDisable() {
    for (engine::Material* m : bandMaterials)
        if (m) m->mainTextureOffset = {};
}

engine::seq::Sequence BandAnimation::Scroll() {
    const float stepDown = Tuning().BandAnimationSpeed / 100.0f;
    while (true) {
        co_await engine::seq::WaitForEndOfFrame();
        for (engine::Material* m : bandMaterials) {
            if (!m) continue;
            m->mainTextureOffset = offset;
            offset.y -= stepDown;
        }
    }
}

}  // namespace stackshot
