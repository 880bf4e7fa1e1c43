/*
 * Loads a script from a file or standard input and turns each of its actions into finger input, a
 * purchase or a forced win or loss. LoadScript hands the parsed lines back, and Run performs one
 * of them when its caller decides it is due. Press, Move and Drag share pointer_, the finger's
 * last scripted position. A line that cannot be done goes through Fail, which leaves its reason in
 * error and raises quit for the caller to see.
 */
#include "apps/stackshot/ScriptActions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "apps/stackshot/InputText.h"
#include "apps/stackshot/replay/ReplayRecorder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/core/GameManager.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/UpgradePart.h"

namespace stackshot::app {

std::vector<ScriptAction> LoadScript(const std::string& path) {
    if (path.empty()) return {};
    if (path == "-") return ParseScript(std::cin);
    // A directory opens like a file and reads as empty: it would play as a script of nothing.
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined,
    // so a missing file falls through to the open check below and still ends as a ScriptError.
    if (std::filesystem::is_directory(path, ec)) throw ScriptError("the script " + path + " is a directory");
    std::ifstream in(path);
    if (!in) throw ScriptError("cannot read the script " + path);
    auto actions = ParseScript(in);
    // Reaching the end of the file sets eofbit and perhaps failbit but not badbit, so this catches
    // only a read that broke off midway.
    if (in.bad()) throw ScriptError("cannot read the script " + path);
    return actions;
}

void ScriptActions::Run(const ScriptAction& a) {
    using K = ScriptAction::Kind;
    switch (a.kind) {
        case K::Press:
            pointer_ = {a.x, a.y};
            input_.PointerDown(pointer_);
            break;
        case K::Move:
            pointer_ = {a.x, a.y};
            input_.PointerMove(pointer_);
            break;
        case K::Drag:
            // Relative to the last press, move or drag: after "press 360 900", "drag 50" moves the
            // finger to 410, 900. Click leaves pointer_ alone.
            pointer_.x += a.x;
            input_.PointerMove(pointer_);
            break;
        case K::Release: input_.PointerUp(); break;
        case K::Click: {
            auto* button = engine::FindButton(a.name);
            if (!button || !button->gameObject().activeInHierarchy()) {
                Fail(a, "no active button named " + Quoted(a.name));
                return;
            }
            // Pressed and released as a finger would: down now, up in the next frame.
            engine::Vector2 p = engine::ClickPoint(*button);
            input_.PointerDown(p);
            input_.PointerUp();
            break;
        }
        case K::Buy: {
            // As the menu's button would: only when the money covers the price.
            auto* track = FindUpgradeBySaveKey(engine::AssetDatabase::Main(), a.name);
            if (!track) {
                Fail(a, "no upgrade track with save key " + Quoted(a.name));
                return;
            }
            // Noted before the price is checked, so a purchase that is then refused is recorded
            // too. Being unable to pay only prints a message and the script goes on, while an
            // unknown key ends it.
            if (recorder) recorder->Note(ReplayEvent::Kind::Buy, a.name);
            if (track->IsAvailable()) track->Upgrade();
            else
                std::fprintf(stderr, "stackshot: script line %d: %s costs %g, not affordable\n", a.line,
                             track->UpgradeName().c_str(), track->CurrentPrice());
            break;
        }
        case K::Win:
            if (recorder) recorder->Note(ReplayEvent::Kind::Win);
            GameManager::Instance()->WinGame();
            break;
        case K::Lose:
            if (recorder) recorder->Note(ReplayEvent::Kind::Lose);
            GameManager::Instance()->LoseGame();
            break;
        case K::Quit: quit = true; break;
    }
}

void ScriptActions::Fail(const ScriptAction& a, const std::string& what) {
    error = "script line " + std::to_string(a.line) + ": " + what;
    quit = true;
}

}  // namespace stackshot::app
