// What only the SQLite store does: persist, survive a kill, store groups whole,
// refuse bad files without touching them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "engine/prefs/CachedPref.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/AllocationCounter.h"
#include "tests/engine/assets/TempDir.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(PrefsSqliteStore, PersistsAcrossReopenInNewDirectories) {
    test::TempDir dir;
    // Neither "save" nor "slot 1" exists yet, so opening the store has to create both levels.
    const auto path = dir / "save/slot 1/prefs.db";
    {
        // The inner block closes this store before the next one opens, so what is read below can
        // only come from the file.
        SqlitePrefsStore store(path);
        store.SetInt("coins", 120);
        store.SetFloat("volume", 0.25f);
        store.SetString("player", "Ann");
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

std::string Key(int i) { return "key" + std::to_string(i); }

// Writes `count` values, tells the parent through `fd`, and waits to be killed with
// the store still open.
[[noreturn]] void WriteAndWaitForKill(const std::filesystem::path& path, int count, int fd) {
    // The byte sent to the parent: 'K' once every write has returned, 'E' if opening or writing
    // threw.
    char status = 'E';
    try {
        SqlitePrefsStore store(path);
        for (int i = 0; i < count; ++i) {
            store.SetInt(Key(i), i);
            store.SetString(Key(i) + "s", "value " + std::to_string(i));
        }
        status = 'K';
        // `store` is still in scope while this waits, so the kill ends the process without its
        // destructor running. The loop is there because pause() returns after a handled signal.
        if (write(fd, &status, 1) == 1)
            for (;;) pause();
    } catch (...) {}
    // The `!` uses the result of write(), which some compilers insist on even under a cast to
    // void.
    if (status == 'E') (void)!write(fd, &status, 1);
    // _exit() leaves without running exit handlers or returning into the test, which would
    // otherwise go on in the child as a second copy of the test run.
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
        WriteAndWaitForKill(path, kCount, ready[1]);
    }
    // The parent must give up its copy of the write end: otherwise read() would block forever if
    // the child died without sending its byte, instead of returning 0.
    close(ready[1]);
    char status = 0;
    const auto got = read(ready[0], &status, 1);
    close(ready[0]);
    // The child is killed and reaped before `got` and `status` are checked, so a failed assertion
    // on them cannot leave it waiting in the background.
    kill(child, SIGKILL);
    int exit = 0;
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(status, 'K') << "the child could not write its values";
    // Death by SIGKILL proves that the child did not get to close the store in an orderly way.
    ASSERT_TRUE(WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL);

    SqlitePrefsStore store(path);
    // Each i stores an int and a string, so 50 rounds leave 100 entries.
    EXPECT_EQ(store.Entries().size(), 2u * kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(store.GetInt(Key(i), -1), i);
        EXPECT_EQ(store.GetString(Key(i) + "s"), "value " + std::to_string(i));
    }
}

// ASSERT_* returns from the function it stands in, so it needs a void function, and a failure here
// ends RunSql but not the test that called it.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A connection of the test's own to the same file, as another process would hold.
struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db); }
    // Closing also rolls back a transaction still open on this connection, which releases its
    // lock.
    ~Connection() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The stored int under `key`, -1 when there is none.
    int Int(const std::string& key) {
        // The query is prepared afresh on each call and finalized before returning, so each call
        // sees what is committed by then and leaves no read open on the file.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // Columns count from 0, while the bound parameter above counts from 1.
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }
};

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The `{}` is a default-constructed iterator, which marks the end of the stream.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A preference file of ours with values over several pages, its log folded back
// into the file so that the file alone holds everything.
void MakePrefsFile(const std::filesystem::path& path) {
    {
        SqlitePrefsStore store(path);
        // 60 values of 200 bytes make 12000 bytes before keys and overhead, enough to spread over
        // several 4096-byte pages.
        for (int i = 0; i < 60; ++i) store.SetString(Key(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    // This has to wait until the block above has closed the store, since SQLite leaves write-ahead
    // logging only when no other connection holds the file.
    RunSql(path, "PRAGMA journal_mode=DELETE");
}

TEST(PrefsSqliteStore, RefusesWhatIsNotAPreferenceDatabaseAndLeavesItAsItIs) {
    struct Case {
        const char* name;
        const char* path;  // relative to a fresh directory
        std::function<void(const test::TempDir&)> prepare;
        const char* reason;  // part of the message after the path
    };
    // Turns SQL text into a `prepare` step. Only the pointer is captured, which is enough because
    // the callers pass string literals.
    const auto sql = [](const char* statements) {
        return [statements](const test::TempDir& dir) { RunSql(dir / "prefs.db", statements); };
    };
    // The cases run from paths that cannot be opened as a database, through valid databases with
    // the wrong schema, to a file with the right schema and a ruined page.
    const Case cases[] = {
        {"garbage file", "prefs.db", [](const test::TempDir& dir) { dir.Write("prefs.db", std::string(2000, 'g')); },
         "file is not a database"},
        {"directory", "prefs.db", [](const test::TempDir& dir) { std::filesystem::create_directory(dir / "prefs.db"); },
         "unable to open"},
        {"parent is a file", "file/prefs.db", [](const test::TempDir& dir) { dir.Write("file", "x"); },
         "cannot create directory"},
        {"other columns", "prefs.db", sql("CREATE TABLE prefs (name TEXT, data BLOB)"),
         "its prefs table has the columns (name, data)"},
        {"key not the primary key", "prefs.db", sql("CREATE TABLE prefs (key TEXT, type TEXT, value)"), "keyed by key"},
        {"another program's table", "prefs.db", sql("CREATE TABLE notes (text TEXT)"), "table \"notes\""},
        {"a table beside ours", "prefs.db",
         sql("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
             "CREATE TABLE scores (n INT)"),
         "table \"scores\""},
        {"a trigger on ours", "prefs.db",
         sql("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
             "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"),
         "trigger \"wipe\""},
        {"a damaged page", "prefs.db",
         [](const test::TempDir& dir) {
             MakePrefsFile(dir / "prefs.db");
             std::string bytes = Bytes(dir / "prefs.db");
             // Makes sure that the range overwritten below lies well inside the file. A failure
             // returns from this lambda only.
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Overwrites bytes 4096 to 8191 with as many others, so the file keeps its length and
             // only its content is wrong.
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));  // the header page stays valid
             dir.Write("prefs.db", bytes);
         },
         "the file is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.prepare(dir);
        const auto path = dir / c.path;
        // A directory, or a path below a plain file, has no bytes to compare afterwards.
        const bool file = std::filesystem::is_regular_file(path);
        const std::string before = file ? Bytes(path) : "";
        try {
            SqlitePrefsStore store(path);
            ADD_FAILURE() << "opened";
        } catch (const PrefsError& error) {
            // Only PrefsError is caught, so any other exception fails the test. The message must
            // name both the path and the reason.
            const std::string message = error.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        if (file) {
            // Comparing inside EXPECT_TRUE keeps the raw file contents out of the failure output.
            EXPECT_TRUE(Bytes(path) == before) << "the refused file was changed";
            // A leftover log file would mean that the store had begun using the database before
            // refusing it.
            EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
        }
    }
}

TEST(PrefsSqliteStore, RefusesAFileAnotherProcessKeepsLocked) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    { SqlitePrefsStore store(path); }
    // The store above has already made a valid file, so the lock is the only reason left to refuse
    // it. SQLite keeps two connections apart even within one process.
    Connection other(path);
    // IMMEDIATE takes the write lock right away, without waiting for a first write.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    try {
        SqlitePrefsStore store(path);
        ADD_FAILURE() << "opened";
    } catch (const PrefsError& error) {
        EXPECT_NE(std::string(error.what()).find("locked by another process"), std::string::npos) << error.what();
    }
}

TEST(PrefsSqliteStore, AGroupIsStoredOnceAtTheEndOfTheOutermost) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    SqlitePrefsStore store(path);
    Connection other(path);
    store.BeginGroup();
    store.SetInt("money", 5);
    store.BeginGroup();
    store.SetInt("level", 2);
    store.EndGroup();
    EXPECT_EQ(store.GetInt("level"), 2);  // the store itself answers at once
    // The inner EndGroup has already run, yet the other connection, which sees only committed
    // rows, finds neither key: ending a nested group stores nothing by itself.
    EXPECT_EQ(other.Int("money"), -1);
    EXPECT_EQ(other.Int("level"), -1);
    store.EndGroup();
    EXPECT_EQ(other.Int("money"), 5);
    EXPECT_EQ(other.Int("level"), 2);
}

TEST(PrefsSqliteStore, AGroupCutShortLeavesNoneOfItsChanges) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        SqlitePrefsStore store(path);
        store.SetInt("money", 100);
        store.BeginGroup();
        // EndGroup is never called: the block's end destroys the store with the group open. The 40
        // is dropped, and the 100 set before the group stays.
        store.SetInt("money", 40);
        // ... and the process ends before the group does.
    }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("money"), 100);
}

TEST(PrefsSqliteStore, ReadsComeFromMemoryAndAWriteOfTheSameValueIsSkipped) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    SqlitePrefsStore store(path);
    store.SetInt("rate", 3);
    Connection other(path);
    // Now the file holds 9 and the store's memory 3, so each check below tells which of the two
    // answered.
    ASSERT_TRUE(other.Exec("UPDATE prefs SET value = 9 WHERE key = 'rate'"));
    // Neither reads the file: a frame that reads its stats makes no storage call.
    EXPECT_EQ(store.GetInt("rate"), 3);
    EXPECT_TRUE(store.HasKey("rate"));
    store.SetInt("rate", 3);
    // Had the repeated SetInt reached the file, the 9 would have turned back into 3.
    EXPECT_EQ(other.Int("rate"), 9);
    store.SetInt("rate", 4);  // a change goes through at once
    EXPECT_EQ(other.Int("rate"), 4);
}

// A key read through a cached preference has room made for it: its first write,
// and a write after it was deleted, allocate nothing, and until written it is
// not there.
TEST(PrefsSqliteStore, AWatchedKeyNeverStoredIsWrittenWithoutAllocating) {
    // Without the counting operator new, the count below would be 0 whatever the store did, and
    // the test would prove nothing.
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    Runtime rt;  // whose installed store Prefs reaches
    SqlitePrefsStore store(path);
    Prefs::Install(&store);
    CachedPref<float> money;
    // This read comes before any write: it makes the key a watched one and returns the default,
    // without the key appearing in the store.
    EXPECT_EQ(money.Get("money", 5), 5);
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_TRUE(store.Entries().empty());
    // Built outside the counted scope, so that only what SetFloat itself allocates is counted.
    const std::string key = "money";
    // The first round is the key's first write; the second is a write after DeleteKey.
    for (float value : {1.5f, 2.5f}) {
        {
            const AllocationScope scope;
            store.SetFloat(key, value);
            EXPECT_EQ(scope.count(), 0) << value;
        }
        // The cached preference has to follow each write, and below each delete, although nothing
        // tells it of them here.
        EXPECT_EQ(money.Get("money", 5), value);
        EXPECT_TRUE(store.HasKey("money"));
        store.DeleteKey(key);
        EXPECT_FALSE(store.HasKey("money"));
        EXPECT_EQ(money.Get("money", 5), 5);
    }
    store.SetFloat(key, 7);
    store.SetInt("other", 1);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_TRUE(store.Entries().empty());
    // Writing a watched key after DeleteAll must store it again, which the reopened file confirms
    // below.
    store.SetFloat(key, 8);
    // Detached while the store still exists: `store` is destroyed before `rt`, which would
    // otherwise be left pointing at it.
    Prefs::Install(nullptr);
    // A second store on the same path has to get the 8 from the file, not from the first one's
    // memory.
    EXPECT_EQ(SqlitePrefsStore(path).GetFloat("money"), 8);
}

TEST(PrefsSqliteStore, AFailedWriteStopsStoringAndIsReported) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    SqlitePrefsStore store(path);
    store.SetInt("money", 1);
    EXPECT_EQ(store.Failure(), "");
    {
        Connection other(path);
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        store.SetInt("money", 2);  // waits for the lock, then gives up
        ASSERT_TRUE(other.Exec("ROLLBACK"));
    }
    EXPECT_NE(store.Failure().find(path.string()), std::string::npos) << store.Failure();
    EXPECT_NE(store.Failure().find("cannot write \"money\""), std::string::npos) << store.Failure();
    store.SetInt("level", 3);  // the lock is free again, but a store that lost a write stops
    // The game still sees its own latest values: memory takes the 2 and the 3 although neither was
    // stored.
    EXPECT_EQ(store.GetInt("money"), 2);
    EXPECT_EQ(store.GetInt("level"), 3);
    Connection reader(path);
    // The file keeps the last value stored before the failure, and "level" never reaches it.
    EXPECT_EQ(reader.Int("money"), 1);
    EXPECT_EQ(reader.Int("level"), -1);
}

TEST(PrefsSqliteStore, ValuesOtherProgramsStoredSaturateIntoOurTypes) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    { SqlitePrefsStore store(path); }
    // Plain SQL puts in rows that the setters could not have written: numbers out of range, text
    // marked as int and an unknown type.
    RunSql(path,
           "INSERT INTO prefs VALUES ('big', 'int', 4294967297), ('low', 'int', -9e18), ('real', 'int', 1e300),"
           "('huge', 'float', 1e300), ('tiny', 'float', -1e300), ('text', 'int', 'abc'), ('odd', 'blob', 1)");
    SqlitePrefsStore store(path);
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1; it has to clamp to the
    // largest int instead.
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("real"), std::numeric_limits<int>::max());
    // 1e300 is far beyond the largest float, about 3.4e38, so it becomes infinity with its sign
    // kept.
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("tiny"), -std::numeric_limits<float>::infinity());
    // The row exists with type int, so the default 7 does not apply; 'abc' holds no number and
    // reads as 0.
    EXPECT_EQ(store.GetInt("text", 7), 0);
    // A row of unknown type counts as absent but does not stop the store from opening.
    EXPECT_FALSE(store.HasKey("odd"));
}

}  // namespace
}  // namespace stackshot::test
