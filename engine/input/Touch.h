#pragma once
// Fingers of the current runtime: the fingers held or released this frame with
// their state, a notification when one goes down, and their screen movement
// averaged.
#include <functional>
#include <span>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Touch {
public:
    // Fingers held or released this frame, in the order they went down.
    static const std::vector<Finger*>& Fingers() { return Input::Current().fingers(); }
    static ListenerId AddFingerDownListener(std::function<void(Finger&)> fn) {
        return Input::Current().AddFingerDownListener(std::move(fn));
    }
    static void RemoveFingerDownListener(ListenerId id) { Input::Current().RemoveFingerDownListener(id); }
    // Average of the fingers' screen deltas; zero for no finger.
    static Vector2 GetScreenDelta(std::span<Finger* const> fingers);
    static bool PointOverGui(Vector2 px) { return Input::Current().PointOverGui(px); }
};

}  // namespace engine
