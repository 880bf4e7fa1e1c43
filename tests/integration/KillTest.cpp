// The real binary killed while it plays, over and over on one preference file:
// after every kill the file opens, passes its integrity check, and no group of
// changes (a purchase, a level advance) is half there.
//
// Random moments rarely fall inside a group, so most kills are aimed: the
// binary's test hook stops the process right before the first and the second
// write of its N-th group; the test reads the file at the first stop and kills
// at the second. STACKSHOT_KILL_RUNS sets how many of each kind (make fuzz runs
// more).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

using Values = std::map<std::string, std::tuple<std::string, std::string>>;  // key -> type, value as text

// What the file holds, read without taking any lock a writer holds.
Values Read(const std::string& path) {
    Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                auto text = [&](int c) {
                    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
                };
                values[text(0)] = {text(1), text(2)};
            }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

std::string IntegrityVerdict(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** row, char**) {
                *static_cast<std::string*>(out) = row[0] ? row[0] : "";
                return 0;
            },
            &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

int Runs() {
    const char* runs = std::getenv("STACKSHOT_KILL_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 3;
}

struct KillTest : ::testing::Test {
    // On a memory file system where there is one: the many commits cost no disk syncs.
    std::string dir = std::filesystem::is_directory("/dev/shm") ? [] {
        setenv("TMPDIR", "/dev/shm", 1);
        std::string d = test::MakeTempDir("kill");
        unsetenv("TMPDIR");
        return d;
    }() : test::MakeTempDir("kill");
    std::string prefs = dir + "/prefs.db";
    std::string err = dir + "/err.txt";
    std::mt19937 random{20261225};

    ~KillTest() override { std::filesystem::remove_all(dir); }

    // Starts an autoplay run on the one preference file; `stopInGroup` 0 sets no stop.
    pid_t Start(int stopInGroup) {
        const std::string seed = std::to_string(1 + random() % 1000);  // seeds start at 1
        const pid_t pid = fork();
        if (pid == 0) {
            if (stopInGroup) setenv("STACKSHOT_PREFS_STOP_IN_GROUP", std::to_string(stopInGroup).c_str(), 1);
            if (!freopen(err.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(126);
            execl(STACKSHOT_BINARY, STACKSHOT_BINARY, "--headless", "--autoplay", "--levels", "3", "--seed", seed.c_str(),
                  "--prefs", prefs.c_str(), "--content", STACKSHOT_CONTENT_DIR, static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    // After a kill: the game's own store opens the file, which passes its check.
    void ExpectSound(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(IntegrityVerdict(prefs), "ok");
        try {
            engine::SqlitePrefsStore store(prefs);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // The levels are played in order from the first, so the counter shown
        // says where the progression stands: chapters of five, then back to the
        // second chapter's first level.
        Values v = Read(prefs);
        auto number = [&](const char* key) { return v.contains(key) ? std::stoi(std::get<1>(v[key])) : 0; };
        const int shown = number("virtualLevel"), at = 5 * number("chapter") + number("level");
        EXPECT_EQ(at, shown < 10 ? shown : 5 + (shown - 5) % 5) << "chapter, level and counter disagree";
    }
};

TEST_F(KillTest, KilledInsideAPurchaseOrALevelAdvanceTheFileHoldsNoneOfIt) {
    int purchases = 0, advances = 0;
    for (int run = 0; run < 4 * Runs(); ++run) {
        const int group = 1 + static_cast<int>(random() % 8);
        SCOPED_TRACE("run " + std::to_string(run) + ", group " + std::to_string(group));
        const pid_t pid = Start(group);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
        if (!WIFSTOPPED(status)) {  // fewer groups than that in this run
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::ReadFile(err);
            continue;
        }
        const Values before = Read(prefs);
        kill(pid, SIGCONT);
        ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
        const bool inside = WIFSTOPPED(status);  // else a group of one change, done
        if (inside) {
            kill(pid, SIGKILL);
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        const std::string said = test::ReadFile(err);
        if (!inside) continue;
        EXPECT_TRUE(Read(prefs) == before) << "a group was cut in half; the run said:\n" << said;
        ExpectSound("a kill inside a group");
        purchases += said.find("before writing \"currency\"") != std::string::npos;
        advances += said.find("before writing \"virtualLevel\"") != std::string::npos ||
                    said.find("before writing \"level\"") != std::string::npos;
    }
    RecordProperty("killsInsidePurchases", purchases);
    RecordProperty("killsInsideLevelAdvances", advances);
    EXPECT_GT(purchases, 0) << "no kill fell inside a purchase";
    EXPECT_GT(advances, 0) << "no kill fell inside a level advance";
}

TEST_F(KillTest, KilledAtRandomMomentsTheFileStaysSound) {
    for (int run = 0; run < 2 * Runs(); ++run) {
        const auto delay = std::uniform_int_distribution<int>(0, 300000)(random);  // microseconds
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delay) + " us");
        const pid_t pid = Start(0);
        usleep(static_cast<useconds_t>(delay));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (std::filesystem::exists(prefs)) ExpectSound("a kill at a random moment");
    }
}

}  // namespace
}  // namespace stackshot::test
