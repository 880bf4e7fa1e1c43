#pragma once
// Short effects on the picture a camera shows: a shake that jolts the eye and
// dies away, and a flash that tints the whole view and fades. They change only
// what is drawn: the scene extraction adds the shake to the eye and passes the
// flash on, while the camera's transform, and so everything the game reads
// from it, stays where its rig put it. The shake's path is a fixed sum of
// waves; where on it a shake starts is the caller's to choose (from the game's
// seeded random source), so that shakes in a row differ.
// Time runs on the unscaled frame time: a paused game still settles.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraEffects : public Component {
public:
    // A shake `strength` world units wide at its start, gone after `seconds`.
    // While one runs, the stronger of it (as it is now) and the new one goes on,
    // restarted: a burst of hits keeps the view lively without adding up.
    // `phase` (seconds) is where on the path it starts.
    void Shake(float strength, float seconds, float phase = 0);
    // A tint of `color` at its alpha, fading to nothing over `seconds`; a new
    // flash replaces the current one.
    void Flash(Color color, float seconds);

    // The eye's offset now, in the camera's own axes (x right, y up).
    Vector3 ShakeOffset() const;
    // The tint now; alpha 0 when there is none.
    Color FlashColor() const;
    bool Active() const { return shakeLeft() > 0 || flashLeft() > 0; }

    // Advances both by `seconds` (Update does it with the frame's unscaled time).
    void Advance(float seconds);
    void Update() override;

private:
    float shakeLeft() const { return shakeSeconds_ - shakeAge_; }
    float flashLeft() const { return flashSeconds_ - flashAge_; }
    float ShakeStrengthNow() const;

    float shakeStrength_ = 0, shakeSeconds_ = 0, shakeAge_ = 0, shakePhase_ = 0;
    Color flashColor_ = Color(1, 1, 1, 0);
    float flashSeconds_ = 0, flashAge_ = 0;
};

}  // namespace engine
