// Every input a fuzz target once failed on, kept in tests/fuzz/regressions/<target>/,
// runs through the same entry point on every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/FuzzTargets.h"

namespace stackshot::test {
namespace {

TEST(FuzzRegressions, EveryKeptInputRunsCleanThroughItsTarget) {
    const struct {
        const char* target;
        int (*entry)(const std::uint8_t*, std::size_t);
    } targets[] = {{"content", test::ContentFile}, {"script", test::Script}, {"prefs", test::PrefsFile}};
    const std::filesystem::path root = STACKSHOT_FUZZ_REGRESSIONS;
    int inputs = 0;
    for (const auto& t : targets) {
        if (!std::filesystem::is_directory(root / t.target)) continue;
        for (const auto& file : std::filesystem::directory_iterator(root / t.target)) {
            SCOPED_TRACE(file.path().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            EXPECT_NO_THROW(t.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            ++inputs;
        }
    }
    RecordProperty("inputs", inputs);
}

}  // namespace
}  // namespace stackshot::test
