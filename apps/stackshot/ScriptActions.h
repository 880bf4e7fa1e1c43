#pragma once
// Carries out script lines against the running game, through the same finger
// input a player uses; shared by headless runs and screenshots.
#include <string>
#include <vector>

#include "apps/stackshot/Script.h"
#include "engine/math/Vector.h"

namespace engine {
class Input;
}

namespace stackshot::app {

class ReplayRecorder;

// The script at `path` ("" none, "-" standard input); throws ScriptError.
std::vector<ScriptAction> LoadScript(const std::string& path);

// Carries out one script line at a time; `quit` ends the run, `error` says why
// a line could not be done.
class ScriptActions {
public:
    explicit ScriptActions(engine::Input& input) : input_(input) {}
    bool quit = false;
    std::string error;
    // Told of the actions that reach the game without the finger (buy, win, lose).
    ReplayRecorder* recorder = nullptr;

    void Run(const ScriptAction& a);

private:
    void Fail(const ScriptAction& a, const std::string& what);
    engine::Input& input_;
    engine::Vector2 pointer_{};
};

}  // namespace stackshot::app
