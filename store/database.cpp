#include "store/database.h"

#include <array>
#include <filesystem>

#include "platform/virtual_keys.h"

namespace tolvani::store {

namespace {

constexpr const char* kLeererEintrag = " TEXT DEFAULT '10,0,0-0-0'";

// Button entry columns prefix+from .. prefix+to; a new scheme's entries are the empty entry.
std::string entryColumns(const std::string& prefix, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i)
    out += ", \"" + prefix + std::to_string(i) + "\"" + kLeererEintrag;
  return out;
}

// For each layer (suffix "", "2", "3") one column per direction word, in the given order.
std::string layerColumns(const std::string& prefix, const std::array<const char*, 4>& words,
                         const std::string& type) {
  std::string out;
  for (const char* suffix : {"", "2", "3"})
    for (const char* word : words) out += ", \"" + prefix + word + suffix + "\"" + type;
  return out;
}

std::string lineColumns() {
  return layerColumns("", {"Links", "Rechts", "Oben", "Unten"}, " INTEGER DEFAULT 0");
}

std::string crossColumns() {
  return layerColumns("Kreuz", {"Oben", "Rechts", "Unten", "Links"}, kLeererEintrag);
}

// Column order matters: several readers reach columns by position. Scheme names
// compare without regard to letter case, as their picture files do, so two names
// that differ only in case are one scheme and never share pictures unawares.
std::string schemaText() {
  std::string s;
  s += "CREATE TABLE \"tblTastatur\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL UNIQUE" +
       entryColumns("btn", 1, 12) + ", \"Programmpfad\" TEXT" + entryColumns("btn", 101, 112) +
       ", \"Funktion\" INTEGER DEFAULT 0" + entryColumns("btn", 1001, 1012) + ");";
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
  s += "CREATE TABLE \"Sensible\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL,"
       " \"FensterLY\" INTEGER DEFAULT 30, \"FensterLX\" INTEGER DEFAULT 30,"
       " \"MindestLY\" INTEGER DEFAULT 0, \"MindestLX\" INTEGER DEFAULT 0,"
       " \"ToleranzLY\" INTEGER DEFAULT 400, \"ToleranzLX\" INTEGER DEFAULT 400,"
       " \"Wiederholrate\" INTEGER DEFAULT 0);";
  s += "CREATE TABLE \"SensibleR\" (\"Schemaname\" TEXT COLLATE NOCASE NOT NULL,"
       " \"FensterRX\" INTEGER DEFAULT 30, \"FensterRY\" INTEGER DEFAULT 30,"
       " \"MindestRX\" INTEGER DEFAULT 0, \"MindestRY\" INTEGER DEFAULT 0,"
       " \"ToleranzRX\" INTEGER DEFAULT 400, \"ToleranzRY\" INTEGER DEFAULT 400);";
  s += "CREATE TABLE \"tblKeyCode\" (\"Keyc\" TEXT, \"Keye\" TEXT);";
  return s;
}

}  // namespace

void DatenbankAnlegen(const std::string& path) {
  auto db = platform::Database::createNew(path);
  db.execute("BEGIN;" + schemaText());
  for (const auto& key : platform::virtualKeys())
    db.insert("tblKeyCode", {{"Keyc", std::to_string(key.vk)}, {"Keye", key.name}});
  db.execute("COMMIT;");
}

bool DatenbankVorbereiten(Store& store) {
  const std::string& path = store.state.DatenbankPfad;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return true;
  try {
    DatenbankAnlegen(path);
  } catch (const platform::DbError& e) {
    std::filesystem::remove(path, ec);  // never leave a half-made file behind
    store.dialogs.show(
        "Die Schemadatenbank " + path + " konnte nicht angelegt werden.\r\n" + e.what(), "",
        platform::Buttons::Ok, platform::Icon::Critical);
    return false;
  }
  store.dialogs.show(
      "Die Schemadatenbank " + path + " wurde nicht gefunden und ist neu angelegt worden.", "",
      platform::Buttons::Ok, platform::Icon::Information);
  return true;
}

std::optional<platform::Database> DatenbankOeffnen(Store& store) {
  return DatenbankOeffnen(store.dialogs, store.state.DatenbankPfad);
}

std::optional<platform::Database> DatenbankOeffnen(platform::DialogService& dialogs,
                                                   const std::string& path) {
  try {
    return platform::Database::openExisting(path);
  } catch (const platform::DbError& e) {
    DatenbankFehlerMelden(dialogs, e);
    return std::nullopt;
  }
}

void DatenbankFehlerMelden(Store& store, const platform::DbError& error) {
  DatenbankFehlerMelden(store.dialogs, error);
}

void DatenbankFehlerMelden(platform::DialogService& dialogs, const platform::DbError& error) {
  dialogs.show(
      std::string("Die Schemadatenbank konnte nicht benutzt werden.\r\n") + error.what(), "",
      platform::Buttons::Ok, platform::Icon::Critical);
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
