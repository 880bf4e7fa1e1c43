// What only the SQLite store does: persist, survive a kill, refuse bad files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/assets/TempDir.h"

namespace engine {
namespace {

// The block closes the first store before the second opens the same file, so the values must come
// from disk. Neither save nor slot 1 exists beforehand; opening the store has to create them.
TEST(PrefsSqliteStore, PersistsAcrossReopenInNewDirectories) {
    test::TempDir dir;
    const auto path = dir / "save/slot 1/prefs.db";
    {
        SqlitePrefsStore store(path);
        store.SetInt("coins", 120);
        store.SetFloat("volume", 0.25f);
        store.SetString("player", "Ann");
        // Written and then deleted to show that a deletion is kept on disk as well, leaving three
        // entries.
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 120);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("player"), "Ann");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.Entries().size(), 3u);
}

// Used by both the writing child and the checking parent, so the two agree on the key names.
std::string Key(int i) { return "key" + std::to_string(i); }

// Writes `count` values, tells the parent through `fd`, and waits to be killed with
// the store still open.
[[noreturn]] void WriteAndWaitForKill(const std::filesystem::path& path, int count, int fd) {
    // Stays 'E' until every write has succeeded, so the parent can tell a failed child from one
    // that is ready to be killed.
    char status = 'E';
    try {
        SqlitePrefsStore store(path);
        for (int i = 0; i < count; ++i) {
            store.SetInt(Key(i), i);
            store.SetString(Key(i) + "s", "value " + std::to_string(i));
        }
        status = 'K';
        // Pausing forever keeps the store from being destroyed, so no orderly close can save
        // values that the sets themselves did not.
        if (write(fd, &status, 1) == 1)
            for (;;) pause();
    } catch (...) {
    }
    if (status == 'E') (void)!write(fd, &status, 1);
    // Leaves without running exit handlers, which the forked child shares with the test process.
    _exit(1);
}

TEST(PrefsSqliteStore, KeepsEveryValueWhenKilledRightAfterASet) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    constexpr int kCount = 50;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        // Does not return, so the child never runs the parent's half of the test.
        WriteAndWaitForKill(path, kCount, ready[1]);
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // silently. Left open, it would block forever.
    close(ready[1]);
    char status = 0;
    const auto got = read(ready[0], &status, 1);
    close(ready[0]);
    // Comes before the checks on what was read, so that a failed check cannot leave a paused child
    // behind.
    kill(child, SIGKILL);
    int exit = 0;
    // Waits until the child is really gone before the file is opened again, so its open handle and
    // locks cannot interfere.
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(status, 'K') << "the child could not write its values";
    // Confirms that the signal ended the child and that it did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL);

    SqlitePrefsStore store(path);
    // Each of the 50 rounds wrote an int and a string, so 100 entries are expected.
    EXPECT_EQ(store.Entries().size(), 2u * kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(store.GetInt(Key(i), -1), i);
        EXPECT_EQ(store.GetString(Key(i) + "s"), "value " + std::to_string(i));
    }
}

// Goes to SQLite directly, so a case can build a valid database whose table does not have the
// columns the store needs.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(PrefsSqliteStore, RefusesWhatIsNotAPreferenceDatabase) {
    struct Case {
        const char* name;
        const char* path;  // relative to a fresh directory
        std::function<void(const test::TempDir&)> prepare;
        // Only a fragment is matched, so the rest of the wording may change.
        const char* reason;  // part of the message after the path
    };
    const Case cases[] = {
        {"garbage file", "prefs.db",
         [](const test::TempDir& dir) { dir.Write("prefs.db", std::string(2000, 'g')); }, "file is not a database"},
        {"directory", "prefs.db",
         [](const test::TempDir& dir) { std::filesystem::create_directory(dir / "prefs.db"); }, "unable to open"},
        {"parent is a file", "file/prefs.db", [](const test::TempDir& dir) { dir.Write("file", "x"); },
         "cannot create directory"},
        {"other table", "prefs.db",
         [](const test::TempDir& dir) { RunSql(dir / "prefs.db", "CREATE TABLE prefs (name TEXT, data BLOB)"); },
         "no such column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.prepare(dir);
        const auto path = dir / c.path;
        // The constructor itself must throw; a store that opens is reported as a failure.
        // Exceptions other than PrefsError are not caught here and fail the test too.
        try {
            SqlitePrefsStore store(path);
            ADD_FAILURE() << "opened";
        } catch (const PrefsError& error) {
            const std::string message = error.what();
            // The message has to name the full path as well as the reason, so a reader can tell
            // which file was refused.
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
