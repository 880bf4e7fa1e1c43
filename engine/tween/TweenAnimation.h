#pragma once
// A tween configured as data (by content or a scene builder) that code plays:
// set the fields, then Play(), or leave autoPlay on to play whenever the
// component is enabled (from the start each time). The tween is built when it
// first plays, so fields set right after AddComponent count.
//
// Playing again after completion restarts it; disabling pauses it, and
// destroying kills it. `onComplete` runs at each completion.
#include <functional>

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { Move, LocalMove, Scale, Rotate, PunchScale, Value, Fade = Value };

    Kind kind = Kind::Move;
    Transform* target = nullptr;  // what moves; nullptr: this object's transform
    // The end position / scale / Euler angles, or the punch; Value: endValue.x.
    Vector3 endValue{};
    float from = 0;                    // Value: the start value
    std::function<void(float)> apply;  // Value: receives each value (an alpha, say)
    float duration = 1;
    float delay = 0;
    tween::Ease ease = tween::Ease::OutQuad;
    int loops = 1;  // -1: forever
    tween::LoopType loopType = tween::LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    bool unscaled = false;
    int vibrato = 10;      // PunchScale
    float elasticity = 1;  // PunchScale
    Event<> onComplete;

    // Plays: resumes a paused animation, restarts a completed one, builds it
    // the first time.
    void Play();
    // From the start values again (delay included).
    void Restart();
    void Pause();
    void Kill();
    const tween::Tween& tween() const { return tween_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    tween::Tween Build();

    tween::Tween tween_;
    bool resumeOnEnable_ = false;
};

}  // namespace engine
