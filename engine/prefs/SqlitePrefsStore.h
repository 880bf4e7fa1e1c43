#pragma once
// A preference store in one SQLite file; every Set is on storage when it returns,
// and a group's changes are one transaction.
//
// Opening checks before it changes anything: a file that is read-only, locked by
// another process, damaged, or a database of something else is refused and left
// as it is. The values are read once at open and kept in memory, so a read never
// touches the file; a write goes through at once, and one that does not change
// the value is not written at all. The file is ours alone while it is open: a
// change made to it by another program meanwhile is not seen.
//
// A write that fails stops all storing (later ones would record a state that never
// was): the store keeps answering from memory, logs the failure and reports it
// through Failure(), so the session can say so and exit with an error.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/PrefsError.h"
#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    // How long an open or a write waits for another connection to let go of the file.
    static constexpr int kBusyMilliseconds = 2000;

    // Creates the file and its missing parent directories. Throws PrefsError,
    // naming the path and the reason, when the file cannot be used.
    explicit SqlitePrefsStore(const std::filesystem::path& path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    bool HasKey(const std::string& key) override;
    // What the file holds (in a failed store, less than what it answers).
    std::vector<Entry> Entries() override;

protected:
    std::optional<PrefsValue> Read(const std::string& key) override;
    void Write(const std::string& key, ValueView value) override;
    void Erase(const std::string& key) override;
    void EraseAll() override;
    // A group's transaction begins with its first change, so a group that changes
    // nothing costs nothing.
    void OnGroupEnd() override;
    void OnKeyWatched(const std::string& key) override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Before a change reaches the file: false when storing has stopped or the
    // group's transaction cannot begin.
    bool BeforeChange(const std::string& key);
    // Steps a change to completion; a failure stops storing.
    void Change(sqlite3_stmt* statement, const char* what, const std::string& key);
    void Fail(const std::string& what);
    void StopForTest(const std::string& key);

    std::filesystem::path path_;
    // Declared before the statements so that it is closed after they are finalized.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement write_, delete_, deleteAll_, entries_;
    // What the file holds; a key without a value is room made for a watched key
    // that is not stored (yet, or any more), so writing it inserts nothing.
    std::map<std::string, std::optional<PrefsValue>, std::less<>> values_;
    bool inTransaction_ = false;
    // Test hook: stops the process inside the N-th group that writes (0: never).
    // Read only where the hooks are built, yet always here so that every build
    // of this class has the same layout.
    [[maybe_unused]] int stopInGroup_ = 0;
    int groupsWritten_ = 0;
    int writesInGroup_ = 0;
};

}  // namespace engine
