#pragma once
// Keeps the high-score sign beside the finish field: it stands at the farthest
// row ever destroyed, stored across runs and levels under one preference key.
// One per level scene, with its field; the sign and the rows share a parent, so
// a row's local z is where the sign goes.
#include <string>

#include "engine/prefs/CachedPref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Transform;
}

namespace stackshot {

class FinishManager : public MonoSingleton<FinishManager> {
public:
    static constexpr float kSignMoveDuration = 0.5f;

    engine::Transform* highScoreSign = nullptr;
    std::string highScoreSignKEY = "HIGHSCORE";

    float SignZPosition() const { return signZPosition; }

    // Places the sign at the stored row (0 on a first play).
    void OnEnable() override;
    void OnDisable() override;
    // A hexagon of the row at local `zPosition` was destroyed: only a farther
    // row moves the sign and is stored.
    void CheckOnBlowUp(float zPosition);

private:
    // Read through a cached preference so that the store makes room for the key
    // at load: the first high score on a fresh install then allocates nothing.
    engine::CachedPref<float> storedHighScore;
    float signZPosition = 0;
    engine::tween::Tween signTween;
};

}  // namespace stackshot
