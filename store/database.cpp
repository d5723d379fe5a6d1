#include "store/database.h"

#include "platform/file_fault.h"

namespace tolvani::store {

std::optional<platform::Database> DatenbankOeffnen(platform::DialogService& dialogs,
                                                   std::string_view vorgang,
                                                   const std::string& path) {
  try {
    return platform::Database::openExisting(path);
  } catch (const platform::DbError& e) {
    DatenbankFehlerMelden(dialogs, vorgang, e);
    return std::nullopt;
  }
}

void DatenbankFehlerMelden(platform::DialogService& dialogs, std::string_view vorgang,
                           const platform::DbError& error) {
  dialogs.show(std::string(vorgang) + "; es wurde nichts geändert.\r\n" +
                   platform::faultText(error.fault(), error.detail()),
               "", platform::Buttons::Ok, platform::Icon::Critical);
}

bool DatenbankArbeit(platform::DialogService& dialogs, const std::string& datei,
                     std::string_view vorgang,
                     const std::function<void(platform::Database&)>& arbeit) {
  auto db = DatenbankOeffnen(dialogs, vorgang, datei);
  if (!db) return false;
  try {
    arbeit(*db);
    return true;
  } catch (const platform::DbError& e) {
    DatenbankFehlerMelden(dialogs, vorgang, e);
    return false;
  }
}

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
  open_ = false;
}

}  // namespace tolvani::store
