// A preference file holding values play never reaches still gives a run of
// bounded cost, through the binary: the autoplay starts, buys what the bounded
// money pays for and goes on to play.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

TEST(StoredValuesRun, ValuesOutOfReachAreBoundedAndTheRunEnds) {
    const std::string dir = test::MakeTempDir("stored-values");
    const std::string prefs = dir + "/prefs.db", report = dir + "/report.jsonl";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                           "INSERT INTO prefs VALUES ('currency', 'float', 3.4e38), ('Evolutionlevel', 'int', 100000000),"
                           "('Incomelevel', 'int', -4), ('virtualLevel', 'int', 2147483647)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const auto r =
        test::RunProcess(STACKSHOT_BINARY, {"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--seconds", "2",
                                            "--prefs", prefs, "--content", STACKSHOT_CONTENT_DIR, "--report", report});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json summary;
    std::istringstream lines(test::ReadFile(report));
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"summary\"") != std::string::npos) summary = nlohmann::json::parse(line)["summary"];
    ASSERT_TRUE(summary.is_object());
    EXPECT_TRUE(summary["currency"].is_number()) << summary["currency"];
    EXPECT_LE(summary["currency"].get<double>(), 16777216.0);
    for (const auto& track : summary["upgrades"]) {
        EXPECT_GE(track["level"].get<int>(), 1) << track;
        EXPECT_LE(track["level"].get<int>(), 1000000) << track;
    }
    EXPECT_GT(summary["frames"].get<int>(), 60) << "the run went on past the purchases";
}

}  // namespace
}  // namespace stackshot::test
