#pragma once
// What a Sequence can wait for. A sequence always waits at least until the
// next frame, except for WaitForEndOfFrame (this frame's end when awaited
// before it) and a WaitUntil whose condition already holds (no wait at all).
#include <functional>

#include "engine/seq/Sequence.h"

namespace engine::seq {

// Resumes in the next frame's Sequences phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first Sequences phase at which `seconds` of scaled time have passed.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The same in unscaled time (runs on while the game is paused by time scale).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in Phase::EndOfFrame: this frame's, or the next one's when awaited
// during the end of a frame or between frames.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once if `condition` holds; otherwise checks it in each later
// Sequences phase and resumes in the first one where it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine::seq
