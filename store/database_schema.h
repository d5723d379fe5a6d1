#pragma once
// A fresh scheme database: the nine tables with their columns in the order the readers
// rely on, no schemes, and the key names.

#include <string>

#include "platform/dialogs.h"

namespace tolvani::store {

// Creates a new database file at path with the nine tables, no schemes and the key names.
void DatenbankAnlegen(const std::string& path);

// At start-up: when no file exists at path, creates a fresh one and says so.
// An existing file is never touched. Returns false when a fresh file could not be made.
bool DatenbankVorbereiten(platform::DialogService& dialogs, const std::string& path);

}  // namespace tolvani::store
