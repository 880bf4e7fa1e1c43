#include "engine/prefs/SqlitePrefsCheck.h"

#include <sqlite3.h>

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::string Reason(sqlite3* db, int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the file is locked by another process";
        case SQLITE_CORRUPT: return std::string("the file is damaged (") + sqlite3_errmsg(db) + "); it is left as it is";
        default: return sqlite3_errmsg(db);
    }
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs `sql`, handing `row` each row; the first error's reason, or empty.
std::string EachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK)
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    const std::string reason = result == SQLITE_OK || result == SQLITE_DONE ? "" : Reason(db, result);
    sqlite3_finalize(statement);
    return reason;
}

// SQLite keeps its own objects under this prefix; nobody else may use it.
bool Internal(std::string_view name) { return name.starts_with("sqlite_"); }

}  // namespace

std::string CheckPrefsFile(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";

    // Empty, or our table alone: anything else is another program's database,
    // and a trigger or an index of someone else's could change what we store.
    std::string foreign;
    bool hasPrefs = false;
    std::string reason = EachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = Text(row, 0), name = Text(row, 1);
        if (type == "table" && name == "prefs") hasPrefs = true;
        else if (!Internal(name) && foreign.empty()) foreign = type + " \"" + name + "\"";
    });
    if (!reason.empty()) return reason;
    if (!foreign.empty()) return "not a preference file: it holds the " + foreign;

    if (hasPrefs) {
        std::vector<std::string> columns;
        bool keyIsPrimary = false;
        reason = EachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
            columns.push_back(Text(row, 1));
            if (columns.back() == "key" && sqlite3_column_int(row, 5) == 1) keyIsPrimary = true;
        });
        if (!reason.empty()) return reason;
        if (columns != std::vector<std::string>{"key", "type", "value"} || !keyIsPrimary) {
            std::string list;
            for (const auto& c : columns) list += (list.empty() ? "" : ", ") + c;
            return "not a preference file: its prefs table has the columns (" + list +
                   "), expected (key, type, value) keyed by key";
        }
    }

    std::string verdict;
    reason = EachRow(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) { verdict = Text(row, 0); });
    // The verdict comes in lines; the message is one.
    for (char& c : verdict)
        if (c == '\n') c = ' ';
    if (!reason.empty()) return reason;
    if (verdict != "ok") return "the file is damaged (" + verdict + "); it is left as it is";
    return "";
}

}  // namespace engine
