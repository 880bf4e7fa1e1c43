// A preference file the game cannot keep progress in is refused at start-up,
// through the binary: one line naming the file and the reason, a non-zero exit,
// and the file left byte for byte as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A preference file of ours, several pages long, all of it in the file itself.
void MakePrefsFile(const std::string& path) {
    {
        engine::SqlitePrefsStore store(path);
        for (int i = 0; i < 60; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    RunSql(path, "PRAGMA journal_mode=DELETE");
}

// Runs the game on `prefs`, as another user when `asOtherUser` and the tests run
// as root (whom no file mode stops); returns exit code and stderr. That user may
// not reach the build's folder (a clone inside a private directory), so the
// binary is opened before the switch and run from its descriptor, and the content
// it reads is a copy beside the file.
std::pair<int, std::string> RunGame(const std::string& prefs, const std::string& errPath, bool asOtherUser) {
    const bool switchUser = asOtherUser && geteuid() == 0;
    std::string content = STACKSHOT_CONTENT_DIR;
    if (switchUser) {
        content = std::filesystem::path(prefs).parent_path() / "content";
        std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    }
    const int binary = open(STACKSHOT_BINARY, O_RDONLY | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(err, 2);
        if (switchUser && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        char* const argv[] = {
            const_cast<char*>(STACKSHOT_BINARY), const_cast<char*>("--headless"), const_cast<char*>("--prefs"),
            const_cast<char*>(prefs.c_str()),    const_cast<char*>("--content"),  const_cast<char*>(content.c_str()),
            const_cast<char*>("--seconds"),      const_cast<char*>("0.1"),        nullptr};
        fexecve(binary, argv, environ);
        _exit(127);
    }
    close(binary);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(errPath)};
}

TEST(PrefsFileRefusal, AFileTheGameCannotKeepProgressInIsRefusedAndLeftAsItIs) {
    sqlite3* holder = nullptr;  // the other process's connection, for the lock case
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
        const char* reason;
        bool asOtherUser = false;
    } cases[] = {
        {"read-only",
         [](const std::string& p) {
             MakePrefsFile(p);
             chmod(p.c_str(), 0444);
             chmod(std::filesystem::path(p).parent_path().c_str(), 0755);
         },
         "the file is read-only", true},
        {"a damaged page behind a valid header",
         [](const std::string& p) {
             MakePrefsFile(p);
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 3u * 4096);
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));
             test::WriteFile(p, bytes);
         },
         "the file is damaged"},
        {"locked by another process",
         [&holder](const std::string& p) {
             { engine::SqlitePrefsStore store(p); }
             sqlite3_open(p.c_str(), &holder);
             ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         "the file is locked by another process"},
        {"another program's database",
         [](const std::string& p) { RunSql(p, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')"); },
         "not a preference file: it holds the table \"notes\""},
        {"a prefs table of other columns",
         [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (name TEXT, data BLOB)"); },
         "not a preference file: its prefs table has the columns (name, data)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = test::MakeTempDir("refusal");
        const std::string prefs = dir + "/prefs.db";
        c.prepare(prefs);
        const std::string before = ReadFile(prefs);
        const auto [exitCode, err] = RunGame(prefs, test::MakeTempDir("refusal-err") + "/err", c.asOtherUser);
        if (holder) sqlite3_close(holder);
        holder = nullptr;
        EXPECT_EQ(exitCode, 1) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot open preferences " + prefs + ": " + c.reason), std::string::npos) << err;
        EXPECT_TRUE(ReadFile(prefs) == before) << "the refused file was changed";
        EXPECT_FALSE(std::filesystem::exists(prefs + "-wal") && ReadFile(prefs + "-wal").size() > 0);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace stackshot::test
