#pragma once
// The command line of the one binary.
#include <optional>
#include <string>
#include <vector>

namespace stackshot::app {

struct Options {
    enum class Mode { Window, Headless, Validate, Map, Balance, Help } mode = Mode::Window;
    std::string prefsPath;   // empty: the user's data directory
    std::string contentDir;  // empty: the installed or source content
    bool fields = false;     // validate: print the field lists instead
    int fps = 60;
    std::optional<double> seconds;
    std::string scriptPath;  // "-" for standard input
    std::string reportPath;  // "-" for standard output
    bool autoplay = false;
    int levels = 1;
    unsigned seed = 1;
    std::string screenshotPath;
    int width = 720, height = 1280;
    // Insets of the game's screen that a notch or rounded corners cover, pixels.
    struct Insets {
        int top = 0, bottom = 0, left = 0, right = 0;
        friend bool operator==(const Insets&, const Insets&) = default;
    } safeInsets;
    bool safeInsetsGiven = false;  // --safe-area was on the command line
    // The window's frame is drawn at this fraction of its pixels and stretched
    // to fill it (weaker devices); 1 draws every pixel.
    double renderScale = 1;
    std::string analyticsLog;
    std::string analyticsUrl;
    std::string recordPath;  // --record: where the run's recording is written
    std::string replayPath;  // --replay: the recording to play
    bool allowOtherContent = false;
    // map LEVEL: the level (1-based, as the build list counts) or 0 with --all.
    int mapLevel = 0;
    std::string outPath;  // map --out FILE, balance --out DIR
    std::string allDir;   // map --all DIR
    // balance: seeds from..to, processes at once (0: one per core), a second content.
    unsigned seedFrom = 1, seedTo = 1;
    int jobs = 0;
    std::string compareDir;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

std::string DefaultPrefsPath();
// Where the window keeps `file` between runs (in $XDG_CACHE_HOME or ~/.cache).
std::string DefaultCachePath(const std::string& file);
std::string DefaultContentDir(const char* argv0);

}  // namespace stackshot::app
