/*
 * Feeds a recorded run's events back into the input, the screen and the script actions, and
 * returns the time step for the frame about to run. The position in the event list only moves
 * forward, so frames have to be asked for in ascending order.
 */
#include "apps/stackshot/replay/ReplayPlayer.h"

#include "apps/stackshot/ScriptActions.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace stackshot::app {

float ReplayPlayer::BeforeStep(long long frame) {
    float dt = replay_.step;
    using K = ReplayEvent::Kind;
    // Events of one frame go out in recorded order, and any left from skipped frames are delivered
    // now.
    for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = replay_.events[next_];
        ScriptAction action{};
        switch (e.kind) {
            case K::Down: input_.TouchDown(e.finger, e.px); break;
            case K::Move: input_.TouchMove(e.finger, e.px); break;
            case K::Up: input_.TouchUp(e.finger); break;
            // Holds for this call only; the next starts again from the replay's usual step.
            case K::Step: dt = e.dt; break;
            case K::Screen: engine::Screen::SetSize(e.width, e.height); break;
            case K::Buy:
            case K::Win:
            case K::Lose:
                action.kind = e.kind == K::Buy   ? ScriptAction::Kind::Buy
                              : e.kind == K::Win ? ScriptAction::Kind::Win
                                                 : ScriptAction::Kind::Lose;
                action.name = e.key;
                actions_.Run(action);
                break;
        }
    }
    return dt;
}

}  // namespace stackshot::app
