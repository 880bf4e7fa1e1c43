// A golden replay played inside this process rather than by the binary: the
// same program code plays a recording made by the native build to the kept
// summary. The browser build's suite runs this under node, so a recording
// made on the desktop is shown to play the same in the wasm build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/stackshot/Headless.h"
#include "apps/stackshot/Options.h"
#include "apps/stackshot/Summary.h"

namespace stackshot {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GoldenReplayInProcess, TheFirstLevelPlaysToItsKeptSummary) {
    // The run has a runtime of its own: what earlier tests of this process left
    // behind is not the replay's.
    const std::string dir = std::string(STACKSHOT_SOURCE_DIR) + "/tests/replays";
    char reportPath[] = "/tmp/stackshot-inprocess-XXXXXX";
    const int fd = mkstemp(reportPath);
    ASSERT_GE(fd, 0);
    app::Options o;
    o.mode = app::Options::Mode::Headless;
    o.contentDir = STACKSHOT_CONTENT_DIR;
    o.replayPath = dir + "/Level1.replay";
    o.reportPath = reportPath;
    const int status = app::RunHeadless(o);
    ASSERT_EQ(status, 0);

    nlohmann::ordered_json summary;
    std::istringstream lines(Read(reportPath));
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"summary\"") != std::string::npos) summary = nlohmann::ordered_json::parse(line)["summary"];
    std::remove(reportPath);
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(app::FormatSummary(summary), Read(dir + "/Level1.summary"));
}

}  // namespace
}  // namespace stackshot
