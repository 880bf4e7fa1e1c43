/*
 * Builds a tween from the component's fields on first play and then drives that same tween through
 * play, pause and restart. Later changes to the fields count only once Kill has made the next play
 * build anew, except apply and onComplete, which are read through the component at each call.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

tween::Tween TweenAnimation::Build() {
    Transform& t = target ? *target : transform();
    tween::Tween tw;
    switch (kind) {
        case Kind::Move: tw = tween::Move(t, endValue, duration); break;
        case Kind::LocalMove: tw = tween::LocalMove(t, endValue, duration); break;
        case Kind::Scale: tw = tween::Scale(t, endValue, duration); break;
        case Kind::Rotate: tw = tween::Rotate(t, endValue, duration); break;
        case Kind::PunchScale: tw = tween::PunchScale(t, endValue, duration, vibrato, elasticity); break;
        case Kind::Value:
            if (!apply) {
                Log::Warning("TweenAnimation on '" + gameObject().name() + "': a value animation needs apply");
                // The empty handle is not active, so the next Play or Restart tries to build
                // again.
                return {};
            }
            // Through `this`: the current apply is used, and the tween dies with the component.
            tw = tween::Value(from, endValue.x, duration, [this](float v) { apply(v); }).SetTarget(*this);
            break;
    }
    // With auto-kill off a completed tween stays active, which is what lets Play find it complete
    // and restart it.
    return tw.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetUpdate(unscaled)
        .SetAutoKill(false)
        .OnComplete([this] { onComplete.Invoke(); });
}

void TweenAnimation::Play() {
    resumeOnEnable_ = false;
    if (!tween_.IsActive()) tween_ = Build();
    else if (tween_.IsComplete()) tween_.Restart();
    else tween_.Play();
}

void TweenAnimation::Restart() {
    resumeOnEnable_ = false;
    if (tween_.IsActive()) tween_.Restart();
    else tween_ = Build();
}

void TweenAnimation::Pause() {
    // An explicit call overrides what OnDisable remembered: paused while disabled, the animation
    // stays paused on enable.
    resumeOnEnable_ = false;
    tween_.Pause();
}

void TweenAnimation::Kill() {
    resumeOnEnable_ = false;
    tween_.Kill();
}

// The first play waits for Start: fields are often set after AddComponent,
// which already ran OnEnable.
void TweenAnimation::Start() {
    // A tween already started by an earlier Play is left to run on.
    if (autoPlay && !tween_.IsActive()) Restart();
}

void TweenAnimation::OnEnable() {
    if (!HasStarted()) return;
    if (autoPlay) Restart();
    else if (resumeOnEnable_) Play();
}

void TweenAnimation::OnDisable() {
    // Read before pausing, or it would always be false. The tween is paused directly because this
    // class's Pause clears the flag.
    bool wasPlaying = tween_.IsPlaying();
    tween_.Pause();
    resumeOnEnable_ = wasPlaying;
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

}  // namespace engine
