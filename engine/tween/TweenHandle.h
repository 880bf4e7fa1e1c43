#pragma once
// A handle on one tween. Setters chain (Move(...).SetEase(...).SetDelay(...))
// and do nothing once the tween is gone: a handle on a finished or killed
// tween is harmless, even after its slot was reused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenData.h"

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenPool;
}

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);  // default OutQuad
    // Waits `seconds` before starting (before the first loop only).
    Tween& SetDelay(float seconds);
    // Plays `loops` times in all (-1: forever); Yoyo plays every other one backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    // Rounds every value to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    // true: unscaled time (plays on while the time scale is 0).
    Tween& SetUpdate(bool unscaled);
    Tween& SetId(std::string id);
    // What KillTweensOf(object) matches; the tween is killed silently when it dies.
    Tween& SetTarget(Object& target);
    // false: a completed tween stays (at its end) until killed, and can restart.
    Tween& SetAutoKill(bool autoKill);
    // Path tweens: face the point `lookAhead` (0..1 of the path) further on.
    Tween& SetLookAt(float lookAhead);

    Tween& OnStart(std::function<void()> fn);     // once, when it starts (after its delay)
    Tween& OnUpdate(std::function<void()> fn);    // every update, after the value is set
    Tween& OnComplete(std::function<void()> fn);  // when the last loop ends
    Tween& OnKill(std::function<void()> fn);      // when it goes, completed or not

    // complete: jump to the end value and run OnComplete first; OnKill runs either way.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start values, and play again (delay included).
    void Restart();

    // Not killed yet (a completed tween with auto-kill off stays active).
    bool IsActive() const { return Data() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;

private:
    friend class detail::TweenPool;
    Tween(std::weak_ptr<detail::TweenPool> pool, uint32_t slot, uint32_t generation)
        : pool_(std::move(pool)), slot_(slot), generation_(generation) {}
    detail::TweenData* Data() const;

    std::weak_ptr<detail::TweenPool> pool_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine::tween
