#pragma once
// Pointer and touch input of one runtime (a service: Runtime::Service<Input>()).
//
// The platform (a window, or a headless script) feeds raw events at any time.
// They are queued and applied by one hook at the start of the frame
// (Phase::Input), so every reader sees the same state for the whole frame.
// Events of one pointer never collapse within a frame: an up (or a new down)
// that would hide a down (or an up) of this frame waits for the next frame,
// together with every later event of that pointer, so a quick tap is never lost.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/ListenerList.h"
#include "engine/input/Finger.h"
#include "engine/math/Vector.h"

namespace engine {

class Runtime;

class Input {
public:
    static constexpr int kMaxFingers = 10;  // further fingers are ignored
    static constexpr int kPrimary = 0;      // finger index of the primary pointer

    // Registers the frame hook on the current runtime.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current();

    // Platform side, in screen pixels (origin bottom-left, y up). The primary
    // pointer is the mouse's left button or the first touch; it is finger 0.
    void PointerDown(Vector2 px) { TouchDown(kPrimary, px); }
    void PointerMove(Vector2 px) { TouchMove(kPrimary, px); }
    void PointerUp() { TouchUp(kPrimary); }
    void TouchDown(int id, Vector2 px) { Queue({RawEvent::Down, id, px}); }
    void TouchMove(int id, Vector2 px) { Queue({RawEvent::Move, id, px}); }
    void TouchUp(int id) { Queue({RawEvent::Up, id, {}}); }

    // Polled state of the current runtime: asked by any code at any time of the
    // frame, answered from what the frame's input phase applied (down and up hold
    // for that one frame). Button 0 is the primary pointer; other buttons are
    // never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    // Asked, when a finger goes down, whether the point is over user interface
    // that takes raycasts (the ui module installs it). Empty: never.
    using GuiHitTester = std::function<bool(Vector2)>;
    void SetGuiHitTester(GuiHitTester tester) { guiHitTester_ = std::move(tester); }
    bool PointOverGui(Vector2 px) const { return guiHitTester_ && guiHitTester_(px); }

    // Fingers held or released this frame, in the order they went down.
    const std::vector<Finger*>& fingers() const { return active_; }
    const Finger* FindFinger(int index) const;
    const Finger* primary() const { return FindFinger(kPrimary); }
    Vector2 pointerPosition() const { return pointerPosition_; }

    // Runs in the Input phase for each finger that went down this frame, after
    // the frame's state is applied. A listener may remove itself or others.
    ListenerId AddFingerDownListener(std::function<void(Finger&)> fn);
    void RemoveFingerDownListener(ListenerId id) { fingerDown_.Remove(id); }

    // The Input phase hook: applies what was queued since the last frame.
    void Apply(float unscaledDeltaTime);

    // A finger's event as the platform fed it.
    struct RawEvent {
        enum Kind : uint8_t { Down, Move, Up } kind;
        int id;
        Vector2 px;
    };
    // Sees every event as it is fed, before it is queued: a recorder of what the
    // player did. One tap at a time; an empty one removes it. It must not feed.
    void SetTap(std::function<void(const RawEvent&)> tap) { tap_ = std::move(tap); }

private:
    void Queue(RawEvent e) {
        if (tap_) tap_(e);
        pending_.push_back(e);
    }
    bool ApplyEvent(const RawEvent& e);  // false: it must wait for the next frame
    Finger* Find(int index);
    Finger* Acquire();
    void ReleaseUpFingers();

    Runtime* runtime_;
    uint32_t hook_;
    std::vector<RawEvent> pending_, applying_;
    std::vector<int> deferredIds_;
    std::array<Finger, kMaxFingers> pool_{};
    std::array<bool, kMaxFingers> used_{};
    std::vector<Finger*> active_;
    Vector2 pointerPosition_;
    GuiHitTester guiHitTester_;
    ListenerList<Finger&> fingerDown_;
    std::function<void(const RawEvent&)> tap_;
};

}  // namespace engine
