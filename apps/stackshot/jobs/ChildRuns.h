#pragma once
// Runs this program again as child processes, several at a time: for work
// that splits into independent runs (a balance report's seeds, the maps of all
// levels), each run in a process of its own so that runs share nothing. A run
// is this binary with its arguments, started by fork and exec: no shell ever
// sees a path. Its standard output and error go to files it is given.
#include <string>
#include <vector>

namespace stackshot::app {

struct ChildRun {
    std::vector<std::string> args;  // after the program's own name
    std::string outPath;            // standard output; empty: discarded
    std::string errPath;            // standard error; empty: discarded
};

// This program's own file (/proc/self/exe), or `argv0` where that is not there.
std::string OwnBinary(const char* argv0);

// Runs every run of `runs`, at most `parallel` at once, and waits for all.
// Returns an empty string when all exited 0, otherwise one line naming the
// first run that failed (its arguments, its status and its error's first line).
std::string RunChildren(const std::string& binary, const std::vector<ChildRun>& runs, int parallel);

// How many runs at once by default: one per core.
int DefaultParallel();

}  // namespace stackshot::app
