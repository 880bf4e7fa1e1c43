/*
 * Reads a script into a list of timed actions, one per line that holds more than blanks or a
 * comment. Such a line goes through fixed stages: a start, either a game time or an event with a
 * delay, then a verb with an exact number of arguments. The first bad line throws a ScriptError
 * with its number, so no partial list is returned.
 */
#include "apps/stackshot/Script.h"

#include <sstream>

#include "apps/stackshot/InputText.h"

namespace stackshot::app {
namespace {
[[noreturn]] void Fail(int line, const std::string& what) {
    throw ScriptError("script line " + std::to_string(line) + ": " + what);
}

// A time or a delay beyond this is one no run reaches: the line would never run.
constexpr double kMaxSeconds = 1e6;
// Far enough off the screen for any drag, near enough that a position stays exact.
constexpr double kMaxPixels = 1e5;

// Tells text that is no number from a number out of range, so the second message can name the
// limits. Both limits are allowed.
double Number(int line, const std::string& s, const char* what, double low, double high) {
    double v = 0;
    if (!ReadNumber(s, v)) Fail(line, std::string("expected ") + what + ", got " + Quoted(s));
    if (v < low || v > high)
        Fail(line, std::string("expected ") + what + " from " + FormatLimit(low) + " to " + FormatLimit(high) + ", got " +
                       Quoted(s));
    return v;
}

double Seconds(int line, const std::string& s, const char* what) { return Number(line, s, what, 0, kMaxSeconds); }
float Pixels(int line, const std::string& s, const char* what) {
    return static_cast<float>(Number(line, s, what, -kMaxPixels, kMaxPixels));
}

// One line of at most kMaxScriptLine characters (without its line break); false at the end.
bool ReadLine(std::istream& in, int lineNo, std::string& line) {
    line.clear();
    // The line break is tested before the length, so a line of exactly kMaxScriptLine characters
    // passes. Refusing the next one keeps endless input without a line break from filling memory.
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        if (line.size() == kMaxScriptLine) Fail(lineNo, "longer than " + std::to_string(kMaxScriptLine) + " characters");
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line break still counts; after a final line break there is nothing
    // left and reading ends.
    return !line.empty();
}
}  // namespace

std::vector<ScriptAction> ParseScript(std::istream& in) {
    std::vector<ScriptAction> actions;
    std::string raw;
    int lineNo = 0;
    // lineNo + 1 is passed because the count rises only once the line was read, and ReadLine() may
    // fail on it.
    while (ReadLine(in, lineNo + 1, raw)) {
        ++lineNo;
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
            // "EVENT+1.5" gives a delay of 1.5 and "EVENT" alone gives 0. "EVENT+" leaves an empty
            // number, which is refused.
            auto plus = when.find('+');
            std::string event = when.substr(0, plus);
            auto type = GameEventTypeFromName(event);
            if (!type) Fail(lineNo, "unknown event " + Quoted(event));
            a.afterEvent = type;
            a.delay = plus == std::string::npos ? 0.0 : Seconds(lineNo, when.substr(plus + 1), "seconds after '+'");
            i = 2;
        } else {
            double t = 0;
            // Tried here first so that a word which is no number gets a message naming both ways
            // to start a line; Seconds() then checks the range.
            if (!ReadNumber(w[0], t)) Fail(lineNo, "expected a time in seconds or 'on EVENT+SECONDS', got " + Quoted(w[0]));
            a.at = Seconds(lineNo, w[0], "a time in seconds");
            i = 1;
        }
        if (i >= w.size()) Fail(lineNo, "expected an action (press, move, release, drag, click, buy, win, lose, quit)");
        const std::string& verb = w[i];
        // For "2.5 press 100 200" there are 4 words and i is 1, so 4 - 1 - 1 = 2 arguments. The
        // check above keeps i below the word count, so this cannot wrap below zero.
        size_t args = w.size() - i - 1;
        auto need = [&](size_t n, const char* form) {
            if (args != n) Fail(lineNo, std::string("expected '") + form + "'");
        };
        if (verb == "press" || verb == "move") {
            need(2, verb == "press" ? "press X Y" : "move X Y");
            a.kind = verb == "press" ? ScriptAction::Kind::Press : ScriptAction::Kind::Move;
            a.x = Pixels(lineNo, w[i + 1], "an x pixel coordinate");
            a.y = Pixels(lineNo, w[i + 2], "a y pixel coordinate");
        } else if (verb == "drag") {
            need(1, "drag DX");
            a.kind = ScriptAction::Kind::Drag;
            a.x = Pixels(lineNo, w[i + 1], "a pixel distance");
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
            Fail(lineNo, "unknown action " + Quoted(verb) + " (press, move, release, drag, click, buy, win, lose, quit)");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

}  // namespace stackshot::app
