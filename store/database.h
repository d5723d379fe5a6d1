#pragma once
// Reaching a scheme database file: opening it for one operation and telling the
// user when it cannot be used.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/record_set.h"

namespace tolvani::store {

// Opens the database file at path for operation (see reportDatabaseError);
// a missing file is never created. When it cannot be opened the user is told why and the
// result is empty.
std::optional<platform::Database> openDatabase(platform::DialogService& dialogs,
                                               std::string_view operation,
                                               const std::string& path);

// Tells the user that operation failed on the database and changed nothing:
// operation says in German what could not be done ("Die Linien konnten nicht gespeichert
// werden"); then, on lines of their own, what happened and what to do, and SQLite's own
// words (platform::faultText).
void reportDatabaseError(platform::DialogService& dialogs, std::string_view operation,
                         const platform::DbError& error);

// The tables of the button entries and of the d-pad entries: one row per scheme. A scheme
// is in a file when tblTastatur holds its row.
inline constexpr const char* kKeyboardTable = "tblTastatur";
inline constexpr const char* kDPadTable = "tblSteuerKreuz";

// A scheme in a scheme database file: what an operation on one scheme works on.
struct SchemaOrt {
  std::string file;
  std::string scheme;
};

// One store operation: opens the database file, runs work on it and closes it again.
// When the file cannot be opened or a step fails, the user is told that operation failed
// and why, and the result is false; what work did inside a Transaction is then undone,
// so work writes inside one or in a single statement.
bool withDatabase(platform::DialogService& dialogs, const std::string& file,
                  std::string_view operation,
                  const std::function<void(platform::Database&)>& work);

// Makes a group of changes all-or-nothing: rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(platform::Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();

 private:
  platform::Database& db_;
  bool open_ = true;
};

}  // namespace tolvani::store
