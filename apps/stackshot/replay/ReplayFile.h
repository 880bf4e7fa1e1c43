#pragma once
// A recorded run as data: what a replay needs to play the same game again (the
// seed, the preference store as it was at the start, the screen and the insets
// a notch covers of it, each frame's
// time step and the player's input by frame) and what tells whether it was made
// with this content and this build. Stored as JSON Lines: one header object,
// then one array per event in frame order.
//
// Reading checks every line and every value: a damaged or foreign file is
// refused with the line's number, never played in part. Playing and recording
// are ReplayPlayer's and ReplayRecorder's.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/stackshot/Options.h"
#include "engine/math/Vector.h"
#include "engine/prefs/PrefsStore.h"

namespace stackshot::app {

struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ReplayEvent {
    // Down, Move, Up: the finger's events as the platform fed them. Buy, Win,
    // Lose: a script's actions that reach the game without the finger. Step: the
    // frame's time step where it is not the replay's usual one (a window's wall
    // clock). Screen: the screen's new size.
    enum class Kind { Down, Move, Up, Buy, Win, Lose, Step, Screen };
    long long frame = 0;  // the frame (counted from 0) before which the event is fed
    Kind kind = Kind::Down;
    int finger = 0;             // Down, Move, Up
    engine::Vector2 px{};       // Down, Move: screen pixels, origin bottom-left
    int width = 0, height = 0;  // Screen
    float dt = 0;               // Step
    std::string key;            // Buy: the upgrade track's save key
};

struct Replay {
    unsigned seed = 1;
    std::string content;  // ContentHash of the content it was played with
    std::string build;    // BuildVersion of the program that recorded it
    int width = 720, height = 1280;
    // Recordings made before the insets were kept have none: they played without.
    Options::Insets safeArea;
    float step = 1.0f / 60.0f;                     // every frame's time step unless a Step event says otherwise
    long long frames = 0;                          // how many frames the run lasted
    std::vector<engine::PrefsStore::Entry> prefs;  // the store at the start
    std::vector<ReplayEvent> events;               // by frame, in the order fed
};

// The limits a file is held to.
constexpr long long kMaxReplayFrames = 1'000'000'000;  // beyond any run the options allow
constexpr double kMaxReplayPixels = 100000;            // as far as a script may point

void WriteReplay(std::ostream& out, const Replay& replay);
// Throws ReplayError naming the line and what is wrong with it.
Replay ReadReplay(std::istream& in);
// The file at `path`; throws ReplayError when it cannot be read or is refused.
Replay LoadReplay(const std::string& path);

}  // namespace stackshot::app
