#pragma once
// What a preference file must be before the store changes anything in it: a
// writable, undamaged SQLite database that is empty or holds our one table.
//
// Only reads; the store creates the table and sets the journal afterwards.
#include <string>

struct sqlite3;

namespace engine {

// Empty when `db` (just opened, with its busy timeout set) may be used; else the
// reason, in words for a message after the file's name.
std::string CheckPrefsFile(sqlite3* db);

}  // namespace engine
