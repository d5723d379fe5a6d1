/*
 * Opens scheme databases and reports their failures to the user; withDatabase runs one operation
 * between the two, and Transaction rolls its changes back unless they are committed.
 */
#include "store/database.h"

#include "platform/file_fault.h"

namespace tolvani::store {

std::optional<platform::Database> openDatabase(platform::DialogService& dialogs,
                                               std::string_view operation,
                                               const std::string& path) {
  try {
    return platform::Database::openExisting(path);
  } catch (const platform::DbError& e) {
    reportDatabaseError(dialogs, operation, e);
    return std::nullopt;
  }
}

void reportDatabaseError(platform::DialogService& dialogs, std::string_view operation,
                         const platform::DbError& error) {
  dialogs.show(std::string(operation) + "; es wurde nichts geändert.\r\n" +
                   platform::faultText(error.fault(), error.detail()),
               "", platform::Buttons::Ok, platform::Icon::Critical);
}

bool withDatabase(platform::DialogService& dialogs, const std::string& file,
                  std::string_view operation,
                  const std::function<void(platform::Database&)>& work) {
  auto db = openDatabase(dialogs, operation, file);
  if (!db) return false;
  try {
    work(*db);
    return true;
  } catch (const platform::DbError& e) {
    // Any Transaction inside work was destroyed, and so rolled back, while the exception unwound,
    // before this report.
    reportDatabaseError(dialogs, operation, e);
    return false;
  }
}

// IMMEDIATE takes the write lock at once, so a file that is busy elsewhere fails here, before any
// change is made.
Transaction::Transaction(platform::Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.execute("ROLLBACK");
  } catch (const platform::DbError&) {
    // SQLite has rolled back already when the failing statement ended the transaction.
  }
}

void Transaction::commit() {
  db_.execute("COMMIT");
  // This is cleared only after COMMIT succeeds, so the destructor still rolls back a commit that
  // failed.
  open_ = false;
}

}  // namespace tolvani::store
