#include "store/database_schema.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/file_fault.h"
#include "platform/virtual_keys.h"
#include "store/button_entries.h"
#include "store/button_entry_text.h"
#include "store/database.h"
#include "store/filter_bars.h"
#include "store/stick_lines.h"

namespace tolvani::store {

namespace {

const std::string kEmptyEntry = std::string(" TEXT DEFAULT '") + LeereTastenAktion + "'";

// The button columns of one layer; a new scheme's entries are the empty entry.
std::string entryColumns(int layer) {
  std::string out;
  for (int n = 0; n < 12; ++n) out += ", \"" + buttonColumn(layer, n) + "\"" + kEmptyEntry;
  return out;
}

// For each layer the line columns Links, Rechts, Oben, Unten.
std::string lineColumns() {
  std::string out;
  for (int layer = 0; layer < 3; ++layer)
    for (int d = 0; d < 4; ++d) out += ", \"" + lineColumn(layer, d) + "\" INTEGER DEFAULT 0";
  return out;
}

// For each layer the d-pad columns Oben, Rechts, Unten, Links.
std::string crossColumns() {
  std::string out;
  for (int layer = 0; layer < 3; ++layer)
    for (int r = 0; r < 4; ++r) out += ", \"" + dpadColumn(layer, r) + "\"" + kEmptyEntry;
  return out;
}

// Sensible / SensibleR: the filter bars of the stick (and for the left one the repeat
// interval) in their column order, each defaulting to its bar's default.
std::string filterTable(const char* table, bool leftStick) {
  std::map<int, std::string> columns;
  for (const FilterBar& b : kFilterBars)
    if (b.leftStick == leftStick)
      columns[b.column] =
          std::string(", \"") + b.name + "\" INTEGER DEFAULT " + std::to_string(b.standard);
  if (leftStick)
    columns[kRepeatBar.column] = std::string(", \"") + kRepeatBar.name +
                                       "\" INTEGER DEFAULT " +
                                       std::to_string(kRepeatBar.standard);
  std::string out =
      std::string("CREATE TABLE \"") + table + "\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL";
  for (const auto& [position, text] : columns) out += text;
  return out + ");";
}

// Column order matters: several readers reach columns by position. Scheme names
// compare without regard to letter case, as their picture files do, so two names
// that differ only in case are one scheme and never share pictures unawares.
std::string schemaText() {
  std::string s;
  s += "CREATE TABLE \"tblTastatur\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL UNIQUE" +
       entryColumns(0) + ", \"Programmpfad\" TEXT" + entryColumns(1) +
       ", \"Funktion\" INTEGER DEFAULT 0" + entryColumns(2) + ");";
  s += "CREATE TABLE \"tblSteuerKreuz\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL UNIQUE" +
       crossColumns() + ");";
  for (const char* t : {"tblStick", "tblStickR"}) {
    s += std::string("CREATE TABLE \"") + t +
         "\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL, \"Index\" INTEGER" + lineColumns() +
         ");";
    s += std::string("CREATE INDEX \"") + t + "_Schema\" ON \"" + t +
         "\" (\"Schemaname\", \"Index\");";
  }
  for (const char* t : {"tblStickAktion", "tblStickAktionR"}) {
    s += std::string("CREATE TABLE \"") + t +
         "\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL, \"Umschalt\" INTEGER DEFAULT 0,"
         " \"Links\" INTEGER DEFAULT 0, \"Rechts\" INTEGER DEFAULT 0,"
         " \"Oben\" INTEGER DEFAULT 0, \"Unten\" INTEGER DEFAULT 0, \"Aktion\" TEXT);";
    s += std::string("CREATE INDEX \"") + t + "_Schema\" ON \"" + t +
         "\" (\"Schemaname\", \"Umschalt\");";
  }
  // Defaults lie inside the ranges of the run window's scroll bars.
  s += filterTable("Sensible", true) + filterTable("SensibleR", false);
  s += "CREATE TABLE \"tblKeyCode\" (\"Keyc\" TEXT, \"Keye\" TEXT);";
  return s;
}

// Whether the file at path is no database to keep: 0 bytes, or a database without a single
// table. A file that cannot be read as a database is someone else's and stays.
bool withoutTables(const std::string& path) {
  try {
    auto db = platform::Database::openExisting(path);
    return db.select("sqlite_master", {{"type", "table"}}).eof();
  } catch (const platform::DbError&) {
    return false;
  }
}

// Whether a start goes on with the file at path as it is: any file but one of 0 bytes or a
// database without a single table.
bool kept(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !withoutTables(path);
}

}  // namespace

void createDatabase(const std::string& path) {
  // Made in memory and written out whole: a start cut short leaves no file, this one, or an
  // empty one, which the next start takes for none.
  auto db = platform::Database::createInMemory();
  db.execute("BEGIN;" + schemaText());
  for (const auto& key : platform::virtualKeys())
    db.insert("tblKeyCode", {{"Keyc", std::to_string(key.vk)}, {"Keye", key.name}});
  db.execute("COMMIT;");
  db.saveAsNewFile(path);
}

bool prepareDatabase(platform::DialogService& dialogs, const std::string& path) {
  if (kept(path)) return true;
  std::error_code ec;
  try {
    if (std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec))
      throw platform::DbError(platform::DbError::Kind::Other,
                              "Die Datei " + path + " kann nicht ersetzt werden: " + ec.message(),
                              {}, platform::faultOf(ec));
    // A journal left beside a file that is gone belongs to no database: the new file would
    // take it for its own, and rolling it back would undo the new file.
    std::filesystem::remove(path + "-journal", ec);
    createDatabase(path);
  } catch (const platform::DbError& e) {
    // Another program in this folder (a Tolvani on another display) made it meanwhile: this
    // start goes on with it, as one that found it.
    if (kept(path)) return true;
    reportDatabaseError(dialogs, "Die Schemadatenbank " + path + " konnte nicht angelegt werden",
                        e);
    return false;
  }
  dialogs.show("Die Schemadatenbank " + path + " wurde nicht gefunden und ist neu angelegt worden.",
               "", platform::Buttons::Ok, platform::Icon::Information);
  return true;
}

}  // namespace tolvani::store
