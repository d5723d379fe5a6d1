#pragma once
// A fresh scheme database in a temporary folder, with the program-wide values,
// scripted message boxes and a Store pointing at them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/fakes/scripted_dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/program_state.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/store.h"
#include "tests/support/temp_folder.h"

namespace tolvani::store {

// Lets the SQL operation op (INSERT, UPDATE, DELETE) on table of db fail for the rows where
// the condition holds, as a full disk would, after the statements before it succeeded.
inline void injectWriteFault(platform::Database& db, const std::string& table,
                             const std::string& op, const std::string& condition = "1") {
  db.execute("CREATE TRIGGER \"fehler_" + table + "_" + op + "\" BEFORE " + op + " ON \"" + table +
             "\" WHEN " + condition + " BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END;");
}

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state.DatenbankPfad = (dir / "Belegung.qmb").string();
    createDatabase(state.DatenbankPfad);
    state.BilderPfad = (dir / "Bilder").generic_string() + "/";
  }

  platform::Database db() { return platform::Database::openExisting(state.DatenbankPfad); }

  // Runs check on a database that cannot be used: first with the file missing, then
  // with the file broken by the SQL in damage. Each run starts without messages.
  void withUnusableDatabase(const std::string& damage, const std::function<void()>& check) {
    const std::string path = state.DatenbankPfad;
    state.DatenbankPfad = (dir / "fehlt.qmb").string();
    {
      SCOPED_TRACE("Datei fehlt");
      dialogs.shown.clear();
      check();
    }
    state.DatenbankPfad = path;
    db().execute(damage);
    SCOPED_TRACE("Tabelle fehlt");
    dialogs.shown.clear();
    check();
  }

  // injectWriteFault on the scheme database.
  void writeFault(const std::string& table, const std::string& op,
                  const std::string& condition = "1") {
    auto d = db();
    injectWriteFault(d, table, op, condition);
  }

  // The scheme's default rows in a line table (tblStick, tblStickR).
  void defaultRows(const std::string& table) {
    auto d = db();
    StandardLinienAnlegen(d, table, scheme);
  }

  // The scheme in the scheme database.
  SchemaOrt place() const { return {state.DatenbankPfad, scheme}; }

  // Removes the scheme's rows with these indices from a line table.
  void deleteRows(const std::string& table, std::initializer_list<int> indices) {
    auto d = db();
    for (int index : indices) d.select(table, {{"Schemaname", scheme}, {"Index", index}}).remove();
  }

  // Sets one line of the scheme's row `index` in a line table.
  void setLine(const std::string& table, int index, const std::string& column, std::int64_t value) {
    auto d = db();
    auto rows = d.select(table, {{"Schemaname", scheme}, {"Index", index}});
    rows.set(column, value);
    rows.update();
  }

  tests::TempFolder temp{"tolvani-store"};
  const std::filesystem::path& dir = temp.path();
  ProgramState state;
  platform::fakes::ScriptedDialogs dialogs;
  Store store{.state = state, .dialogs = dialogs, .programFolder = dir};
  // The scheme and the stick the operations under test work on.
  std::string scheme;
  const StickTabelle* stick = &kLeftStick;
};

}  // namespace tolvani::store
