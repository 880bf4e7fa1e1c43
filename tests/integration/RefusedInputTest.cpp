// Input the binary must refuse with one readable line and a failing exit status,
// never carry into the game: numbers that are not finite or out of range, paths
// that are not what they should be, overlong lines, and outputs that cannot be
// written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

constexpr size_t kReadableLine = 200;

struct Case {
    const char* what;
    std::vector<std::string> args;  // "DIR" stands for a scratch directory, "SCRIPT" for DIR/script.txt
    std::string script;             // written to SCRIPT when not empty
    const char* says;               // in the binary's own first line on standard error
};

// The first line the binary writes itself (the game's log lines start otherwise).
std::string FirstOwnLine(const std::string& err) {
    const size_t at = err.rfind("stackshot: ", 0) == 0 ? 0 : err.find("\nstackshot: ");
    if (at == std::string::npos) return {};
    const size_t begin = at == 0 ? 0 : at + 1;
    return err.substr(begin, err.find('\n', begin) - begin);
}

void ExpectRefused(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = MakeTempDir("refused");
        if (!c.script.empty()) WriteFile(dir + "/script.txt", c.script);
        std::vector<std::string> args = {"--headless", "--content", STACKSHOT_CONTENT_DIR};
        bool prefsGiven = false;
        for (std::string a : c.args) {
            if (a == "DIR") a = dir;
            if (a == "SCRIPT") a = dir + "/script.txt";
            prefsGiven |= a == "--prefs";
            args.push_back(a);
        }
        if (!prefsGiven) args.insert(args.end(), {"--prefs", dir + "/prefs.db"});
        const auto r = RunProcess(STACKSHOT_BINARY, args);
        EXPECT_NE(r.exitCode, 0) << r.err;
        EXPECT_LT(r.exitCode, 128) << "ended by a signal: " << r.err;
        const std::string first = FirstOwnLine(r.err);
        EXPECT_NE(first.find(c.says), std::string::npos) << first;
        EXPECT_LE(first.size(), kReadableLine) << first.substr(0, kReadableLine) << "...";
    }
}

TEST(RefusedInput, NumbersThatAreNotFiniteOrOutOfRangeNameTheirLineOrFlag) {
    ExpectRefused({
        {"a NaN coordinate", {"--script", "SCRIPT"}, "0.5 move nan 900\n", "script line 1: expected an x pixel"},
        {"an infinite drag", {"--script", "SCRIPT"}, "# steer\n1 drag inf\n", "script line 2: expected a pixel distance"},
        {"a coordinate beyond a float", {"--script", "SCRIPT"}, "1 move 1e39 900\n", "script line 1: expected an x pixel"},
        {"a NaN time", {"--script", "SCRIPT"}, "nan win\n", "script line 1: expected a time"},
        {"an infinite time", {"--script", "SCRIPT"}, "inf win\n", "script line 1: expected a time"},
        {"a time no run reaches", {"--script", "SCRIPT"}, "1e308 win\n", "script line 1: expected a time in seconds from 0"},
        {"a NaN delay after an event",
         {"--script", "SCRIPT"},
         "on GameStart+nan win\n",
         "script line 1: expected seconds after '+'"},
        {"NaN seconds", {"--seconds", "nan"}, "", "--seconds: expected"},
        {"seconds beyond a double", {"--seconds", "1e400"}, "", "--seconds: expected"},
        {"a NaN render scale", {"--render-scale", "nan"}, "", "--render-scale: expected a number from 0.25 to 1"},
        {"a render scale above 1", {"--render-scale", "1.5"}, "", "--render-scale: expected"},
        {"a render scale too small to see", {"--render-scale", "0.1"}, "", "--render-scale: expected"},
    });
}

TEST(RefusedInput, PathsNumbersAndLinesThatWouldBeTakenForSomethingElse) {
    const std::string token(100'000, 'x');
    ExpectRefused({
        {"a script that is a directory", {"--script", "DIR"}, "", "is a directory"},
        {"a level count beyond an int", {"--autoplay", "--levels", "4294967297"}, "", "--levels: expected a whole number"},
        {"a frame rate beyond an int", {"--fps", "4294967356"}, "", "--fps: expected a whole number"},
        {"an overlong argument", {"--levels", token}, "", "--levels: expected a whole number"},
        {"an overlong word in a script",
         {"--script", "SCRIPT"},
         "1 " + token.substr(0, 900) + "\n",
         "script line 1: unknown action"},
        {"an overlong script line", {"--script", "SCRIPT"}, "1 win\n" + token + "\n", "script line 2: longer than 1024"},
        {"a script without line breaks", {"--script", "/dev/zero"}, "", "script line 1: longer than 1024"},
    });
}

TEST(RefusedInput, OutputsThatCannotBeWrittenAndAnEmptyStorePathFailTheRun) {
    ExpectRefused({
        {"a report to a full device", {"--report", "/dev/full", "--seconds", "1"}, "", "cannot write the report /dev/full"},
        {"an analytics log to a full device",
         {"--analytics-log", "/dev/full", "--autoplay"},
         "",
         "cannot write the analytics log /dev/full"},
        {"an analytics log in no directory",
         {"--analytics-log", "DIR/missing/log.jsonl", "--seconds", "1"},
         "",
         "cannot write the analytics log"},
        {"an empty store path", {"--prefs", "", "--seconds", "1"}, "", "--prefs: expected a file"},
    });
}

}  // namespace
}  // namespace stackshot::test
