#pragma once
// A moment of game time that a component waits for, checked from its own Update
// or LateUpdate by the rule the runtime's timers keep (engine::rx::IsDue and
// NextTickAfter: due within a frame sum's rounding is due now), so that arming it in a frame of
// play allocates nothing. One-shot, or repeating every `period` seconds on the
// grid of its first moment. It does not run by itself: a component whose updates
// do not run (it is disabled) reaches nothing, so a wait that must outlive that
// is not for this.
namespace stackshot {

class Countdown {
public:
    // The first moment `due` seconds from now; then every `period` seconds (> 0).
    void Start(double due, double period = -1);
    void Stop() { armed_ = false; }
    bool armed() const { return armed_; }
    // True when a moment has come (once a frame at most); a one-shot disarms.
    bool Reached();

private:
    double next_ = 0;
    double period_ = -1;
    bool armed_ = false;
};

}  // namespace stackshot
