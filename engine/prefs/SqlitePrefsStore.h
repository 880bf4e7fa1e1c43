#pragma once
// A preference store in one SQLite file; every Set is on storage when it returns.
#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsError.h"
#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    // Creates the file and its missing parent directories. Throws PrefsError,
    // naming the path and the reason, when the file cannot be opened or is not
    // a preference database.
    explicit SqlitePrefsStore(const std::filesystem::path& path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<Entry> Entries() override;

protected:
    std::optional<PrefsValue> Read(const std::string& key) override;
    void Write(const std::string& key, ValueView value) override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Steps a statement to completion; failures after opening are logged, not thrown,
    // so a full disk does not take the game down.
    bool Run(sqlite3_stmt* statement, const char* what);
    void LogFailure(const char* what) const;

    std::filesystem::path path_;
    // Declared before the statements so that it is closed after they are finalized.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement read_, write_, has_, delete_, deleteAll_, entries_;
};

}  // namespace engine
