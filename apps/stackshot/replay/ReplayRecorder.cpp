/*
 * Gathers a Replay in memory while a run plays. The constructor copies the starting state and taps
 * the input; from then on the tap, Note and BeforeStep append events stamped with
 * `replay_.frames`, which is the number of the frame about to be stepped until BeforeStep raises
 * it. Write can save what has gathered at any moment.
 */
#include "apps/stackshot/replay/ReplayRecorder.h"

#include <cstring>
#include <fstream>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/replay/BuildVersion.h"
#include "apps/stackshot/replay/ContentHash.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"

namespace stackshot::app {

ReplayRecorder::ReplayRecorder(engine::Input& input, const Options& o, float step)
    : input_(input), width_(engine::Screen::width()), height_(engine::Screen::height()) {
    replay_.seed = o.seed;
    replay_.content = ContentHash(o.contentDir);
    replay_.build = BuildVersion();
    replay_.width = width_;
    replay_.height = height_;
    replay_.safeArea = o.safeInsets;
    replay_.step = step;
    replay_.prefs = engine::Prefs::Store().Entries();
    replay_.events.reserve(4096);
    // An event fed between two frames, or while one is stepped, is applied by the
    // next frame: it belongs to the frame not yet begun.
    input_.SetTap([this](const engine::Input::RawEvent& raw) {
        ReplayEvent e;
        e.frame = replay_.frames;
        e.finger = raw.id;
        e.px = raw.px;
        e.kind = raw.kind == engine::Input::RawEvent::Down   ? ReplayEvent::Kind::Down
                 : raw.kind == engine::Input::RawEvent::Move ? ReplayEvent::Kind::Move
                                                             : ReplayEvent::Kind::Up;
        if (e.kind == ReplayEvent::Kind::Up) e.px = {};
        replay_.events.push_back(e);
    });
}

// The tap's lambda holds `this`, so it is removed here; the input has to outlive the recorder.
ReplayRecorder::~ReplayRecorder() { input_.SetTap(nullptr); }

void ReplayRecorder::BeforeStep(float dt) {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) {
        width_ = engine::Screen::width();
        height_ = engine::Screen::height();
        ReplayEvent e;
        e.frame = replay_.frames;
        e.kind = ReplayEvent::Kind::Screen;
        e.width = width_;
        e.height = height_;
        replay_.events.push_back(e);
    }
    // Compared bit for bit: a step that differs in the last bit plays differently.
    if (std::memcmp(&dt, &replay_.step, sizeof dt) != 0) {
        // The event covers this frame alone, as `replay_.step` stays as it was: three frames at
        // 0.02 against a usual 0.016 give three events.
        ReplayEvent e;
        e.frame = replay_.frames;
        e.kind = ReplayEvent::Kind::Step;
        e.dt = dt;
        replay_.events.push_back(e);
    }
    // Raised last, so that on the first call the events above carry frame 0, and input fed during
    // that step carries 1.
    ++replay_.frames;
}

void ReplayRecorder::Note(ReplayEvent::Kind kind, const std::string& key) {
    ReplayEvent e;
    e.frame = replay_.frames;
    e.kind = kind;
    e.key = key;
    replay_.events.push_back(e);
}

std::string ReplayRecorder::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) WriteReplay(out, replay_);
    // Pushes the buffered bytes out now, so that a failed write shows in the stream before the
    // result is chosen.
    if (out) out.flush();
    return out ? std::string() : "cannot write the replay " + path;
}

}  // namespace stackshot::app
