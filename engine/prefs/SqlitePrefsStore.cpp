#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#ifdef STACKSHOT_TEST_HOOKS
#include <signal.h>
#endif

#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefsCheck.h"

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

// A value another program stored may not fit our types: out-of-range numbers
// saturate instead of wrapping or being undefined.
PrefsValue ValueFromColumn(sqlite3_stmt* statement, int column, PrefsType type) {
    switch (type) {
        case PrefsType::Int: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            return static_cast<int>(value);
        }
        case PrefsType::Float: {
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            const double value = sqlite3_column_double(statement, column);
            if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
            if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
            return static_cast<float>(value);
        }
        case PrefsType::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
    return 0;
}

// Whether `stored` already holds `value`, bit for bit (a NaN equals itself, -0 is not 0).
template <class View>
bool Holds(const PrefsValue& stored, const View& value) {
    if (stored.index() != value.index()) return false;
    if (const int* i = std::get_if<int>(&value)) return std::get<int>(stored) == *i;
    if (const float* f = std::get_if<float>(&value))
        return std::bit_cast<std::uint32_t>(std::get<float>(stored)) == std::bit_cast<std::uint32_t>(*f);
    return std::get<std::string>(stored) == std::get<2>(value);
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
    // Another connection (a tool, a second process) holding the file briefly must
    // not make an open or a Set fail; one holding it longer is refused.
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (const std::string reason = CheckPrefsFile(db); !reason.empty()) fail(reason);

    const auto exec = [&](const char* sql) {
        char* message = nullptr;
        const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (result != SQLITE_OK) {
            const std::string reason = (result & 0xff) == SQLITE_BUSY ? "the file is locked by another process"
                                       : message                      ? message
                                                                      : sqlite3_errmsg(db);
            sqlite3_free(message);
            fail(reason);
        }
    };
    // Taking the write lock proves no other process holds it; the table is made
    // in the same step.
    exec(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "COMMIT;");
    // Durability: every Set outside a group runs in autocommit, so it is committed
    // when step returns; a group commits once at its end. WAL appends each commit to
    // the log with one write; synchronous=FULL then fsyncs the log on every commit.
    // A killed process loses nothing committed (the next open replays the log), and
    // unlike synchronous=NORMAL not even a power cut can take back a Set that
    // returned. Prefs are written rarely, so the one fsync per commit is cheap enough.
    exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");

    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db));
        return Statement(statement);
    };
    write_ = prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = prepare("DELETE FROM prefs");
    entries_ = prepare("SELECT key, type, value FROM prefs ORDER BY key");
    for (auto& entry : Entries()) values_.insert_or_assign(std::move(entry.key), std::move(entry.value));

#ifdef STACKSHOT_TEST_HOOKS
    if (const char* stop = std::getenv("STACKSHOT_PREFS_STOP_IN_GROUP")) stopInGroup_ = std::atoi(stop);
#endif
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::Fail(const std::string& what) {
    const std::string line = "preferences " + path_.string() + ": cannot " + what + ": " + sqlite3_errmsg(db_.get()) +
                             "; nothing changed since is stored";
    Log::Error(line);
    SetFailure(line);
    if (inTransaction_) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
}

bool SqlitePrefsStore::BeforeChange(const std::string& key) {
    if (!Failure().empty()) return false;
    if (InGroup() && !inTransaction_) {
        if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("begin storing \"" + key + "\"");
            return false;
        }
        inTransaction_ = true;
        ++groupsWritten_;
        writesInGroup_ = 0;
    }
    StopForTest(key);
    return true;
}

void SqlitePrefsStore::Change(sqlite3_stmt* statement, const char* what, const std::string& key) {
    ++writesInGroup_;
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW) Fail(std::string(what) + " \"" + key + "\"");
}

void SqlitePrefsStore::OnGroupEnd() {
    if (!inTransaction_) return;
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("store a group of changes");
        return;
    }
    inTransaction_ = false;
}

// The kill test's window into a group: the process stops itself right before the
// first and the second write of the chosen group, so the test can look at the file
// and kill it there.
void SqlitePrefsStore::StopForTest(const std::string& key) {
#ifdef STACKSHOT_TEST_HOOKS
    if (stopInGroup_ == 0 || groupsWritten_ != stopInGroup_ || !inTransaction_ || writesInGroup_ > 1) return;
    std::fprintf(stderr, "stackshot: stopped in group %d before writing \"%s\"\n", stopInGroup_, key.c_str());
    std::fflush(stderr);
    raise(SIGSTOP);
#else
    (void)key;
#endif
}

std::optional<PrefsValue> SqlitePrefsStore::Read(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SqlitePrefsStore::HasKey(const std::string& key) {
    const auto it = values_.find(key);
    return it != values_.end() && it->second;
}

void SqlitePrefsStore::OnKeyWatched(const std::string& key) { values_.try_emplace(key); }

void SqlitePrefsStore::Write(const std::string& key, ValueView value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second && Holds(*it->second, value)) return;
    PrefsValue kept = std::visit(
        [](auto v) -> PrefsValue {
            if constexpr (std::is_same_v<decltype(v), std::string_view>) return std::string(v);
            else return v;
        },
        value);
    if (it != values_.end()) it->second = std::move(kept);
    else values_.emplace(key, std::move(kept));

    if (!BeforeChange(key)) return;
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
    Change(statement, "write", key);
}

void SqlitePrefsStore::Erase(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->second) return;
    it->second.reset();  // the room stays for the next write
    if (!BeforeChange(key)) return;
    Use use(delete_.get());
    use.BindKey(key);
    Change(delete_.get(), "delete", key);
}

void SqlitePrefsStore::EraseAll() {
    bool held = false;
    for (auto& [key, value] : values_) {
        held = held || value.has_value();
        value.reset();
    }
    if (!held) return;
    const std::string every = "every key";
    if (!BeforeChange(every)) return;
    Use use(deleteAll_.get());
    Change(deleteAll_.get(), "delete", every);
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
    if (result != SQLITE_DONE) Log::Error("preferences " + path_.string() + ": cannot read: " + sqlite3_errmsg(db_.get()));
    return entries;
}

}  // namespace engine
