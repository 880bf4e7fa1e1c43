/*
 * Reads a script as text and turns each line that holds words into one ScriptAction, in file
 * order. A line is cut at its comment, split on whitespace, then read as a time part, a verb and
 * its arguments. Any mistake throws a ScriptError with the line number, so a caller gets either
 * the whole script or none of it.
 */
#include "apps/stackshot/Script.h"

#include <cstdlib>
#include <sstream>

namespace stackshot::app {
namespace {
[[noreturn]] void Fail(int line, const std::string& what) {
    throw ScriptError("script line " + std::to_string(line) + ": " + what);
}

bool ToDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && !*end;
}

// The phrase in what completes the sentence "expected ..., got ...", so callers pass a noun
// phrase.
double Number(int line, const std::string& s, const char* what) {
    double v = 0;
    if (!ToDouble(s, v)) Fail(line, std::string("expected ") + what + ", got '" + s + "'");
    return v;
}
}  // namespace

std::vector<ScriptAction> ParseScript(std::istream& in) {
    std::vector<ScriptAction> actions;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // of the file.
        ++lineNo;
        // The cut happens before splitting, so a name cannot contain '#'; nor can it contain a
        // space, since quotes have no meaning here.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        ScriptAction a{};
        a.line = lineNo;
        size_t i = 0;
        if (w[0] == "on") {
            if (w.size() < 2) Fail(lineNo, "expected EVENT+SECONDS after 'on'");
            const std::string& when = w[1];
            // In "LevelLoaded+0.5" plus is 11, giving the event "LevelLoaded" and a delay of 0.5.
            // Without a plus, substr takes the whole word and the delay is 0; a plus with nothing
            // after it is an error.
            auto plus = when.find('+');
            std::string event = when.substr(0, plus);
            auto type = GameEventTypeFromName(event);
            if (!type) Fail(lineNo, "unknown event '" + event + "'");
            a.afterEvent = type;
            a.delay = plus == std::string::npos ? 0.0 : Number(lineNo, when.substr(plus + 1), "seconds after '+'");
            if (a.delay < 0) Fail(lineNo, "expected a delay of 0 seconds or more");
            i = 2;
        } else {
            double t = 0;
            if (!ToDouble(w[0], t) || t < 0)
                Fail(lineNo, "expected a time in seconds or 'on EVENT+SECONDS', got '" + w[0] + "'");
            // Each action gets either at or afterEvent. ScriptRunner::Poll relies on this and
            // reads afterEvent whenever at is empty.
            a.at = t;
            i = 1;
        }
        if (i >= w.size()) Fail(lineNo, "expected an action (press, move, release, drag, click, buy, win, lose, quit)");
        const std::string& verb = w[i];
        // Words left after the verb: "2.5 press 360 900" has 4 words with i at 1, so 2. An exact
        // match is required, so extra words are errors too.
        size_t args = w.size() - i - 1;
        auto need = [&](size_t n, const char* form) {
            if (args != n) Fail(lineNo, std::string("expected '") + form + "'");
        };
        if (verb == "press" || verb == "move") {
            need(2, verb == "press" ? "press X Y" : "move X Y");
            a.kind = verb == "press" ? ScriptAction::Kind::Press : ScriptAction::Kind::Move;
            a.x = static_cast<float>(Number(lineNo, w[i + 1], "an x pixel coordinate"));
            a.y = static_cast<float>(Number(lineNo, w[i + 2], "a y pixel coordinate"));
        } else if (verb == "drag") {
            need(1, "drag DX");
            a.kind = ScriptAction::Kind::Drag;
            // The distance travels in x; y stays 0 because a drag is horizontal only.
            a.x = static_cast<float>(Number(lineNo, w[i + 1], "a pixel distance"));
        } else if (verb == "click" || verb == "buy") {
            need(1, verb == "click" ? "click NAME" : "buy KEY");
            a.kind = verb == "click" ? ScriptAction::Kind::Click : ScriptAction::Kind::Buy;
            a.name = w[i + 1];
        } else if (verb == "release" || verb == "win" || verb == "lose" || verb == "quit") {
            need(0, verb.c_str());
            a.kind = verb == "release" ? ScriptAction::Kind::Release
                     : verb == "win"   ? ScriptAction::Kind::Win
                     : verb == "lose"  ? ScriptAction::Kind::Lose
                                       : ScriptAction::Kind::Quit;
        } else {
            Fail(lineNo, "unknown action '" + verb + "' (press, move, release, drag, click, buy, win, lose, quit)");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

}  // namespace stackshot::app
