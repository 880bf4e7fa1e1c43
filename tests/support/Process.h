#pragma once
// Runs the game binary as a child process, for end-to-end tests.
#include <string>
#include <vector>

namespace stackshot::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs `binary args...` to completion with `input` on its standard input.
ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args, const std::string& input = "");

// A unique empty directory under the system's temporary directory.
std::string MakeTempDir(const std::string& prefix);
std::string ReadFile(const std::string& path);
// How many lines of a run's standard error are the program's own ("stackshot: ..."),
// the engine's log lines and the usage text aside.
int OwnErrorLines(const std::string& err);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace stackshot::test
