#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The type column holds these names, so the file reads well in the sqlite3 shell.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

std::optional<PrefsType> TypeFromColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(text, kTypeNames[i]) == 0) return static_cast<PrefsType>(i);
    return std::nullopt;
}

PrefsValue ValueFromColumn(sqlite3_stmt* statement, int column, PrefsType type) {
    switch (type) {
        case PrefsType::Int: return sqlite3_column_int(statement, column);
        case PrefsType::Float:
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                return std::numeric_limits<float>::quiet_NaN();
            return static_cast<float>(sqlite3_column_double(statement, column));
        case PrefsType::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
    return 0;
}

// Resets a cached statement when a call is done with it: a statement left mid-way
// would keep its read transaction (and the WAL snapshot) open.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // The key is bound without a copy: it outlives the statement's use.
    void BindKey(const std::string& key) {
        sqlite3_bind_text(statement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

private:
    sqlite3_stmt* statement_;
};

}  // namespace

void SqlitePrefsStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void SqlitePrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& path) : path_(path) {
    const auto fail = [&](const std::string& reason) {
        throw PrefsError("cannot open preferences " + path_.string() + ": " + reason);
    };
    if (path_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path_.parent_path(), error);
        if (error) fail("cannot create directory " + path_.parent_path().string() + ": " + error.message());
    }
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a failed open still hands out a handle to close
    if (opened != SQLITE_OK) fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(opened));

    // Durability: every Set runs in autocommit, so it is committed when step returns.
    // WAL appends each commit to the log with one write; synchronous=FULL then fsyncs
    // the log on every commit. A killed process loses nothing (the commit is in the
    // file, and the next open replays the log), and unlike synchronous=NORMAL not even
    // a power cut can take back a Set that returned. Prefs are written rarely, so the
    // one fsync per Set is cheap enough.
    // These are also the first statements to read the file, so a file that is not
    // a database fails here.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";
    char* message = nullptr;
    if (sqlite3_exec(db, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        fail(reason);
    }
    // Another connection (a tool, a second process) holding the file briefly must
    // not make a Set fail.
    sqlite3_busy_timeout(db, 2000);

    // Prepared once; preparing also checks the table has the expected columns.
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db));
        return Statement(statement);
    };
    read_ = prepare("SELECT type, value FROM prefs WHERE key = ?1");
    write_ = prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    has_ = prepare("SELECT 1 FROM prefs WHERE key = ?1");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = prepare("DELETE FROM prefs");
    entries_ = prepare("SELECT key, type, value FROM prefs ORDER BY key");
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::LogFailure(const char* what) const {
    Log::Error(std::string("preferences ") + path_.string() + ": cannot " + what + ": " + sqlite3_errmsg(db_.get()));
}

bool SqlitePrefsStore::Run(sqlite3_stmt* statement, const char* what) {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE || result == SQLITE_ROW) return true;
    LogFailure(what);
    return false;
}

std::optional<PrefsValue> SqlitePrefsStore::Read(const std::string& key) {
    Use use(read_.get());
    use.BindKey(key);
    const int result = sqlite3_step(read_.get());
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) {
        LogFailure("read");
        return std::nullopt;
    }
    const auto type = TypeFromColumn(read_.get(), 0);
    if (!type) return std::nullopt;
    return ValueFromColumn(read_.get(), 1, *type);
}

void SqlitePrefsStore::Write(const std::string& key, ValueView value) {
    sqlite3_stmt* statement = write_.get();
    Use use(statement);
    use.BindKey(key);
    sqlite3_bind_text(statement, 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *f);
    } else {
        const auto text = std::get<std::string_view>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Run(statement, "write");
}

bool SqlitePrefsStore::HasKey(const std::string& key) {
    Use use(has_.get());
    use.BindKey(key);
    const int result = sqlite3_step(has_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) LogFailure("read");
    return result == SQLITE_ROW;
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    Use use(delete_.get());
    use.BindKey(key);
    Run(delete_.get(), "delete");
}

void SqlitePrefsStore::DeleteAll() {
    Use use(deleteAll_.get());
    Run(deleteAll_.get(), "delete");
}

std::vector<PrefsStore::Entry> SqlitePrefsStore::Entries() {
    sqlite3_stmt* statement = entries_.get();
    Use use(statement);
    std::vector<Entry> entries;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto type = TypeFromColumn(statement, 1);
        if (!type) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        entries.push_back({std::string(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))),
                           ValueFromColumn(statement, 2, *type)});
    }
    if (result != SQLITE_DONE) LogFailure("read");
    return entries;
}

}  // namespace engine
