#pragma once
// Headless scripts: one action a line, '#' starts a comment.
//   AT press X Y | AT move X Y | AT release | AT drag DX | AT click NAME
//   AT buy KEY | AT win | AT lose | AT quit
// AT is game seconds since the process started ("2.5"), or "on EVENT+S":
// S seconds after the first raise of bus event EVENT that comes after the
// previous line began to wait, so two lines in a row may count from the same
// raise ("on LevelLoaded+0.5 press 360 900" then "on LevelLoaded+0.6 release").
// Lines run in order, each after the one before it. A line holds at most
// kMaxScriptLine characters, so that input without line breaks cannot grow
// without end.
#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/GameEventType.h"

namespace stackshot::app {

constexpr std::size_t kMaxScriptLine = 1024;

struct ScriptAction {
    enum class Kind { Press, Move, Release, Drag, Click, Buy, Win, Lose, Quit } kind;
    int line = 0;
    // When: an absolute time, or a delay after an event.
    std::optional<double> at;
    std::optional<GameEventType> afterEvent;
    double delay = 0;
    float x = 0, y = 0;
    std::string name;  // click: button object name; buy: upgrade save key
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptError "script line N: ..." for the first bad line.
std::vector<ScriptAction> ParseScript(std::istream& in);

}  // namespace stackshot::app
