// The golden replays played inside this process rather than by the binary:
// the same program code plays the native build's recordings to the kept
// summaries. The browser build's suite runs this under node, so recordings
// made on the desktop are shown to play the same in the wasm build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/stackshot/Headless.h"
#include "apps/stackshot/Options.h"
#include "apps/stackshot/Summary.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// Plays `replay` in this process and returns the summary it writes. Each run
// has a runtime of its own, so what earlier runs left behind is not the replay's.
std::string PlayInProcess(const std::string& replay) {
    char reportPath[] = "/tmp/stackshot-inprocess-XXXXXX";
    const int fd = mkstemp(reportPath);
    if (fd < 0) return "no report file";
    close(fd);
    app::Options o;
    o.mode = app::Options::Mode::Headless;
    o.contentDir = STACKSHOT_CONTENT_DIR;
    o.replayPath = replay;
    o.reportPath = reportPath;
    const int status = app::RunHeadless(o);
    nlohmann::ordered_json summary;
    std::istringstream lines(test::ReadFile(reportPath));
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"summary\"") != std::string::npos) summary = nlohmann::ordered_json::parse(line)["summary"];
    std::remove(reportPath);
    if (status != 0 || !summary.is_object()) return "the replay failed with status " + std::to_string(status);
    return app::FormatSummary(summary);
}

TEST(GoldenReplayInProcess, EveryLevelPlaysToItsKeptSummary) {
    const std::string dir = std::string(STACKSHOT_SOURCE_DIR) + "/tests/replays";
    for (int n = 1; n <= 10; ++n) {
        const std::string name = dir + "/Level" + std::to_string(n);
        EXPECT_EQ(PlayInProcess(name + ".replay"), test::ReadFile(name + ".summary")) << "Level" << n;
    }
}

}  // namespace
}  // namespace stackshot::test
