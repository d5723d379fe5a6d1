#pragma once
// A fresh scheme database: the nine tables with their columns in the order the readers
// rely on, no schemes, and the key names.

#include <string>

#include "platform/dialogs.h"

namespace tolvani::store {

// Creates a new database file at path with the nine tables, no schemes and the key names,
// whole or not at all. Throws DbError when a file has the name already.
void createDatabase(const std::string& path);

// At start-up: when path holds no database (no file, 0 bytes, or a database without a
// single table), makes a fresh one in its place and says so. Any other file is never
// touched, and a file that another program makes meanwhile is taken as found. Returns false
// when a fresh file could not be made; the user has been told.
bool prepareDatabase(platform::DialogService& dialogs, const std::string& path);

}  // namespace tolvani::store
