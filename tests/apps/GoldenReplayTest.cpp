// The golden replays of tests/replays/: one recorded run of each shipped
// level, played back, must print the summary kept beside it. A change that
// alters a level's outcome fails here with the diff of the two summaries;
// `make replays` records them anew when the change is meant.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Process.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

int ShippedLevels() {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(STACKSHOT_CONTENT_DIR) / "scenes"))
        n += e.path().filename().string().rfind("Level", 0) == 0 && e.path().extension() == ".json";
    return n;
}

TEST(GoldenReplays, EveryShippedLevelPlaysToItsKeptSummary) {
    const fs::path dir = fs::path(STACKSHOT_SOURCE_DIR) / "tests" / "replays";
    const std::string scratch = test::MakeTempDir("golden");
    const int levels = ShippedLevels();
    ASSERT_GT(levels, 0);
    for (int n = 1; n <= levels; ++n) {
        const std::string name = "Level" + std::to_string(n);
        SCOPED_TRACE(name);
        const fs::path replay = dir / (name + ".replay"), kept = dir / (name + ".summary");
        ASSERT_TRUE(fs::exists(replay) && fs::exists(kept)) << "no golden replay of " << name << ": make replays";
        // Played with changed content too, so that a tuning change shows as a diff.
        const auto played = RunProcess(
            STACKSHOT_BINARY, {"--replay", replay.string(), "--allow-other-content", "--content", STACKSHOT_CONTENT_DIR});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const std::string expected = ReadFile(kept.string());
        if (played.out == expected) continue;
        const std::string actual = scratch + "/" + name + ".summary";
        test::WriteFile(actual, played.out);
        const auto diff = RunProcess(
            "/usr/bin/diff", {"-u", "--label", "kept " + kept.string(), "--label", "played now", kept.string(), actual});
        ADD_FAILURE() << name << " no longer plays to its kept summary (make replays records it anew if that is meant):\n"
                      << played.err << diff.out;
    }
}

}  // namespace
}  // namespace stackshot::test
