/*
 * Turns the command line into one Options value and finds the default places for preferences,
 * cache and content. ParseOptions() first reads a leading subcommand, since the mode decides how
 * some later flags are taken, then walks the flags left to right, and last checks the rules that
 * span several flags. The first error ends parsing with a message and no options. A repeated flag
 * overwrites its earlier value.
 */
#include "apps/stackshot/Options.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "apps/stackshot/InputText.h"

namespace stackshot::app {
namespace {
// The ranges of the numeric flags: beyond them a run would never end, or a
// value would be cut down to something else than what was typed.
struct WholeFlag {
    const char* flag;
    long long low, high;
};
// Both ends of a range are allowed. The upper ends fit in an int, so the parser's casts keep the
// number as typed.
constexpr WholeFlag kWholeFlags[] = {
    {"--fps", 1, 1000},
    {"--levels", 1, 1'000'000},
    {"--seed", 1, INT_MAX},
    {"--jobs", 1, 256},
};
constexpr long long kMaxSeeds = 10000;  // a balance report's seeds: each is a process
constexpr double kMaxSeconds = 1e6;     // game seconds: about eleven days
constexpr int kMaxSide = 16384;         // pixels of a window side
constexpr double kMinRenderScale = 0.25;

// Sets out only on success, and the cast loses nothing because the range ends at 16384.
bool ParseSide(const std::string& s, int& out) {
    long long v = 0;
    if (!ReadWhole(s, 1, kMaxSide, v)) return false;
    out = static_cast<int>(v);
    return true;
}

// Same as ParseSide() but from 0, since an edge with nothing covering it has no inset.
bool ParseInset(const std::string& s, int& out) {
    long long v = 0;
    if (!ReadWhole(s, 0, kMaxSide, v)) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

const char* Usage() {
    return "usage: stackshot [--headless] [options]\n"
           "       stackshot validate [--content DIR]\n"
           "       stackshot validate --fields   (the rule of every field, as Markdown tables)\n"
           "       stackshot map LEVEL --out FILE.svg [--content DIR] [--seed N]\n"
           "       stackshot map --all DIR [--jobs J] [--content DIR] [--seed N]\n"
           "       stackshot balance --levels N --seeds A-B [--jobs J] --out DIR [--content DIR] [--compare DIR]\n"
           "options:\n"
           "  --headless           run without a window on the deterministic clock\n"
           "  --prefs FILE         preference store (default: $XDG_DATA_HOME/stackshot/prefs.db)\n"
           "  --content DIR        content directory (default: the installed or source content/)\n"
           "  --fps N              frames per game second (default 60)\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --script FILE        actions to play, one per line ('-' for standard input)\n"
           "  --report FILE        JSON Lines report ('-' for standard output)\n"
           "  --autoplay           play as a player would\n"
           "  --levels N           with --autoplay: play N levels in a row, then end (in the window too)\n"
           "  --seed N             autoplay seed\n"
           "  --screenshot FILE    render --seconds S and write the last frame as PNG\n"
           "  --size WxH           window size (default 720x1280)\n"
           "  --safe-area T,B,L,R  pixels of the game's screen a notch covers at the top, bottom, left, right\n"
           "  --render-scale F     draw the window's frame at F of its pixels, 0.25 to 1 (default 1)\n"
           "  --analytics-log FILE where the analytics reports are written\n"
           "  --analytics-url URL  collector the analytics reports are posted to\n"
           "  --record FILE        write what the player did, to play it again with --replay\n"
           "  --replay FILE        play a recording back headless (with --screenshot: render it)\n"
           "  --allow-other-content  play a recording made with other content\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    size_t i = 0;
    if (!args.empty() && args[0] == "validate") {
        o.mode = Options::Mode::Validate;
        i = 1;
    } else if (!args.empty() && args[0] == "map") {
        o.mode = Options::Mode::Map;
        i = 1;
        // The level: "3" or "Level3", unless --all comes instead.
        if (i < args.size() && args[i].rfind("--", 0) != 0) {
            // Finding "Level" at position 0 tests for a prefix: "Level3" loses its five letters
            // and gives 3, while "3" is read as it is.
            std::string level = args[i].rfind("Level", 0) == 0 ? args[i].substr(5) : args[i];
            long long n = 0;
            if (!ReadWhole(level, 1, 1000, n)) {
                error = "map: expected a level from 1 to 1000 (\"3\" or \"Level3\"), got " + Quoted(args[i]);
                return std::nullopt;
            }
            o.mapLevel = static_cast<int>(n);
            ++i;
        }
    } else if (!args.empty() && args[0] == "balance") {
        o.mode = Options::Mode::Balance;
        // Only a default: the flags are read later, so --levels still replaces it.
        o.levels = 10;
        i = 1;
    }
    // Takes the next argument as the flag's value and moves the shared index i, so the loop's ++i
    // then goes on to the next flag. It takes whatever comes next, even text that starts with
    // dashes: "--prefs --headless" makes "--headless" the path.
    auto value = [&](const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::optional<std::string> v;
        if (a == "--help" || a == "-h") {
            o.mode = Options::Mode::Help;
        } else if (a == "--headless") {
            if (o.mode != Options::Mode::Validate) o.mode = Options::Mode::Headless;
        } else if (a == "--fields" && o.mode == Options::Mode::Validate) {
            o.fields = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--allow-other-content") {
            o.allowOtherContent = true;
        } else if (a == "--prefs" || a == "--content" || a == "--script" || a == "--report" || a == "--screenshot" ||
                   a == "--analytics-log" || a == "--analytics-url" || a == "--record" || a == "--replay" || a == "--out" ||
                   a == "--all" || a == "--compare") {
            if (!(v = value(a))) return std::nullopt;
            // An empty value would quietly mean "none" or a default place: say so instead.
            if (v->empty()) {
                // Chooses the noun of the message alone. --out depends on the mode: a directory
                // for balance, a file otherwise.
                const bool dir = a == "--content" || a == "--all" || a == "--compare" ||
                                 (a == "--out" && o.mode == Options::Mode::Balance);
                error = a + ": expected a " +
                        (dir                      ? "directory"
                         : a == "--analytics-url" ? "URL"
                                                  : "file") +
                        ", got an empty value";
                return std::nullopt;
            }
            if (a == "--prefs") o.prefsPath = *v;
            else if (a == "--content") o.contentDir = *v;
            else if (a == "--script") o.scriptPath = *v;
            else if (a == "--report") o.reportPath = *v;
            else if (a == "--screenshot") o.screenshotPath = *v;
            else if (a == "--analytics-log") o.analyticsLog = *v;
            else if (a == "--record") o.recordPath = *v;
            else if (a == "--replay") o.replayPath = *v;
            else if (a == "--out") o.outPath = *v;
            else if (a == "--all") o.allDir = *v;
            else if (a == "--compare") o.compareDir = *v;
            else o.analyticsUrl = *v;
        } else if (a == "--seeds") {
            // A-B, or one seed.
            if (!(v = value(a))) return std::nullopt;
            // "5-9" splits into 5 and 9, and a lone "5" gives 5 for both ends. "-5" has its dash
            // first, so the empty left half is refused.
            const auto dash = v->find('-');
            long long from = 0, to = 0;
            // The comma expression copies from into to and yields true, so the copy happens only
            // after a good read.
            const bool ok = dash == std::string::npos ? ReadWhole(*v, 1, INT_MAX, from) && (to = from, true)
                                                      : ReadWhole(v->substr(0, dash), 1, INT_MAX, from) &&
                                                            ReadWhole(v->substr(dash + 1), 1, INT_MAX, to) && from <= to;
            // Both ends count as seeds: 1-10000 differs by 9999 and passes, 1-10001 differs by
            // 10000 and is refused.
            if (!ok || to - from >= kMaxSeeds) {
                error = "--seeds: expected A-B, whole numbers from 1 to " + std::to_string(INT_MAX) +
                        " with A <= B and at most " + std::to_string(kMaxSeeds) + " seeds, got " + Quoted(*v);
                return std::nullopt;
            }
            o.seedFrom = static_cast<unsigned>(from);
            o.seedTo = static_cast<unsigned>(to);
        } else if (a == "--fps" || a == "--levels" || a == "--seed" || a == "--jobs") {
            if (!(v = value(a))) return std::nullopt;
            // The search needs no bound check because the condition above lists the same four
            // flags as the table. A flag added there but not in the table would run past its end.
            const WholeFlag* rule = kWholeFlags;
            while (a != rule->flag) ++rule;
            long long n = 0;
            if (!ReadWhole(*v, rule->low, rule->high, n)) {
                error = a + ": expected a whole number from " + std::to_string(rule->low) + " to " +
                        std::to_string(rule->high) + ", got " + Quoted(*v);
                return std::nullopt;
            }
            if (a == "--fps") o.fps = static_cast<int>(n);
            else if (a == "--levels") o.levels = static_cast<int>(n);
            else if (a == "--jobs") o.jobs = static_cast<int>(n);
            else o.seed = static_cast<unsigned>(n);
        } else if (a == "--seconds") {
            if (!(v = value(a))) return std::nullopt;
            double s = 0;
            // 0 is allowed and stays distinct from no --seconds at all, because the field is an
            // optional.
            if (!ReadNumber(*v, s) || s < 0 || s > kMaxSeconds) {
                error =
                    "--seconds: expected a number of seconds from 0 to " + FormatLimit(kMaxSeconds) + ", got " + Quoted(*v);
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--render-scale") {
            if (!(v = value(a))) return std::nullopt;
            double f = 0;
            if (!ReadNumber(*v, f) || !(f >= kMinRenderScale && f <= 1)) {
                error =
                    "--render-scale: expected a number from " + FormatLimit(kMinRenderScale) + " to 1, got " + Quoted(*v);
                return std::nullopt;
            }
            o.renderScale = f;
        } else if (a == "--size") {
            if (!(v = value(a))) return std::nullopt;
            // Splits at the first x. In "720x12x80" the right half is "12x80", which ReadWhole()
            // refuses, so a second x needs no test of its own.
            auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseSide(v->substr(0, x), w) || !ParseSide(v->substr(x + 1), h)) {
                error = "--size: expected WxH, each from 1 to " + std::to_string(kMaxSide) + ", got " + Quoted(*v);
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--safe-area") {
            if (!(v = value(a))) return std::nullopt;
            int sides[4] = {};
            size_t at = 0;
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) {
                // The first three numbers end at a comma, the last at the end of the text. For
                // "10,0,5,5" the pieces end at 2, 4, 6 and 8; a fifth number would leave a comma
                // in the last piece, which ParseInset() refuses. With a comma missing, find()
                // gives npos and ok turns false before substr() is reached.
                const size_t comma = k < 3 ? v->find(',', at) : v->size();
                ok = comma != std::string::npos && ParseInset(v->substr(at, comma - at), sides[k]);
                at = comma + 1;
            }
            // After four good pieces at is one past the end: 9 for a text of 8 characters.
            if (!ok || at != v->size() + 1) {
                error = "--safe-area: expected TOP,BOTTOM,LEFT,RIGHT, each from 0 to " + std::to_string(kMaxSide) +
                        " pixels, got " + Quoted(*v);
                return std::nullopt;
            }
            // The order typed is the order in which Insets declares its members.
            o.safeInsets = {sides[0], sides[1], sides[2], sides[3]};
            o.safeInsetsGiven = true;
        } else {
            error = "unknown argument " + Quoted(a);
            return std::nullopt;
        }
    }
    // Rules over several flags are tested after the loop, so the order in which they were typed
    // does not matter.
    if (!o.replayPath.empty()) {
        // The recording holds the input: nothing else may feed the finger.
        if (o.autoplay || !o.scriptPath.empty()) {
            error = "--replay plays the recorded input; it takes no --script or --autoplay";
            return std::nullopt;
        }
        // A replay needs no window unless a picture is wanted; with --screenshot the mode stays
        // Window.
        if (o.mode == Options::Mode::Window && o.screenshotPath.empty()) o.mode = Options::Mode::Headless;
    }
    // True when both or neither are given: level 3 without --all compares false with true and
    // passes, level 3 with --all compares false with false and fails. 0 can stand for no level
    // because the parser accepts levels from 1.
    if (o.mode == Options::Mode::Map && (o.mapLevel == 0) == o.allDir.empty()) {
        error = "map: expected a LEVEL with --out FILE, or --all DIR";
        return std::nullopt;
    }
    if (o.mode == Options::Mode::Map && o.mapLevel != 0 && o.outPath.empty()) {
        error = "map: expected --out FILE.png or FILE.svg";
        return std::nullopt;
    }
    if (o.mode == Options::Mode::Balance && o.outPath.empty()) {
        error = "balance: expected --out DIR";
        return std::nullopt;
    }
    return o;
}

// An empty XDG_DATA_HOME counts as unset, and so does an empty HOME, which leaves the current
// directory as the base. Only the path is built; nothing is created here.
std::string DefaultPrefsPath() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "stackshot" / "prefs.db").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "stackshot" / "prefs.db").string();
}

// Same fallbacks as DefaultPrefsPath(), under the cache folder: with HOME=/h and no
// XDG_CACHE_HOME, "a" becomes /h/.cache/stackshot/a.
std::string DefaultCachePath(const std::string& file) {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return (fs::path(xdg) / "stackshot" / file).string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".cache" / "stackshot" / file).string();
}

std::string DefaultContentDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The link names the running binary whatever the working directory or argv[0] was. Where it
    // cannot be read, argv0 is taken relative to the working directory. The overloads with ec
    // report failure there instead of throwing.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0 ? argv0 : ".", ec);
    // Content beside the binary wins over an installed tree: /usr/bin/stackshot tries
    // /usr/bin/content, then /usr/share/stackshot/content. A missing directory just moves on to
    // the next.
    for (fs::path candidate :
         {exe.parent_path() / "content", exe.parent_path().parent_path() / "share" / "stackshot" / "content"})
        if (fs::is_directory(candidate, ec)) return candidate.string();
#ifdef STACKSHOT_SOURCE_CONTENT
    // The last resort, fixed at build time and returned without looking whether it exists.
    return STACKSHOT_SOURCE_CONTENT;
#else
    return "content";
#endif
}

}  // namespace stackshot::app
