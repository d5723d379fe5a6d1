/*
 * Checks how button entries of a scheme travel between the scheme database and the two in-memory
 * forms. TastaturSpeichern writes a TastenBelegung, indexed [row][layer], into tblTastatur and
 * tblSteuerKreuz. TastaturLesen reads the same table back into five fields per entry.
 * BelegungLesen hands the run window its AssignmentTable, indexed [layer][row], holding each
 * stored entry's text. FunktionLesen and FunktionSpeichern carry the output option through
 * FakeOptions. Each test starts from the fixture's database holding one new scheme, changes stored
 * values through setStored, and reads results through stored and the dialogs the store showed.
 */
#include "store/button_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/scheme_db.h"
#include "store_fixture.h"

namespace tolvani::store {
namespace {

using platform::Value;
using Fields = std::array<std::string, 5>;

// The run window's option buttons: selecting an option that was not selected
// raises its click handler, which stores the option.
class FakeOptions : public OutputOptions {
 public:
  FakeOptions(platform::DialogService& dialogs, SchemaOrt place)
      : dialogs_(dialogs), place_(std::move(place)) {}
  // Every call is recorded, a repeat included, but only a change of option is stored. Because
  // current starts at -1, the first selection of any option from 0 up always writes through
  // FunktionSpeichern, so a read that selects the stored option writes that same value back.
  void selectOption(int n) override {
    selected.push_back(n);
    if (n == current) return;
    current = n;
    FunktionSpeichern(dialogs_, place_, n);
  }
  int current = -1;
  std::vector<int> selected;

 private:
  platform::DialogService& dialogs_;
  SchemaOrt place_;
};

class ButtonEntriesTest : public StoreFixture {
 protected:
  // Saving the scheme first gives every test rows that hold a new scheme's default entries. The
  // ASSERT ends the test at once if that save fails, since every later check reads those rows.
  void SetUp() override {
    StoreFixture::SetUp();
    ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, ""));
    scheme = "O'Neil";
  }
  // Writes one stored value of the scheme's row in table.
  void setStored(const char* table, const std::string& column, Value v,
                 const std::string& name = "O'Neil") {
    auto d = db();
    auto rs = d.select(table, {{"Schemaname", name}});
    rs.set(column, std::move(v));
    rs.update();
  }
  // Reads by position count Schemaname as position 0, so the first entry column is position 1.
  Value stored(const char* table, int position) {
    return db().select(table, {{"Schemaname", "O'Neil"}}).get(position);
  }
  Value stored(const char* table, const std::string& column) {
    return db().select(table, {{"Schemaname", "O'Neil"}}).get(column);
  }
  // Row r and layer l get fields {"1", 100*l+r, "0", r, l}, so every entry differs; for example,
  // row 11 on layer 2 becomes {"1", "211", "0", "11", "2"}.
  static TastenBelegung distinctTable() {
    TastenBelegung t;
    for (int r = 0; r < 16; ++r)
      for (int l = 0; l < 3; ++l)
        t[r][l] = {"1", std::to_string(100 * l + r), "0", std::to_string(r), std::to_string(l)};
    return t;
  }
};

TEST_F(ButtonEntriesTest, SavedEntriesLandInTheirColumnsAndReadBackWhole) {
  const TastenBelegung t = distinctTable();
  TastaturSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
  // Fields are joined as f0,f1,f2-f3-f4. Rows 0 to 11 go to btn(r+1) on layer 0, btn(r+101) on
  // layer 1 and btn(r+1001) on layer 2, so row 11 on layer 2 lands in btn1012.
  EXPECT_EQ(stored("tblTastatur", "btn1").toText(), "1,0,0-0-0");
  EXPECT_EQ(stored("tblTastatur", "btn101").toText(), "1,100,0-0-1");
  EXPECT_EQ(stored("tblTastatur", "btn1012").toText(), "1,211,0-11-2");
  // Layer 2's buttons start at position 27 (13*2+1), so button 12 on that layer is position 38,
  // the same column as btn1012.
  EXPECT_EQ(stored("tblTastatur", 38).toText(), "1,211,0-11-2");
  // Rows 12 to 15 are the d-pad, in the order Oben, Rechts, Unten, Links, so row 12 on layer 0 is
  // KreuzOben.
  EXPECT_EQ(stored("tblSteuerKreuz", "KreuzOben").toText(), "1,12,0-12-0");
  EXPECT_EQ(stored("tblSteuerKreuz", 8).toText(), "1,115,0-15-1");  // Links, layer 1
  EXPECT_EQ(stored("tblSteuerKreuz", "KreuzLinks3").toText(), "1,215,0-15-2");

  TastenBelegung back;
  TastaturLesen(dialogs, {state.DatenbankPfad, "O'Neil"}, back);
  EXPECT_EQ(back, t);
  AssignmentTable run;
  BelegungLesen(dialogs, place(), run);
  // The run window's table is indexed [layer][row], the other way round from TastenBelegung.
  EXPECT_EQ(run[2][11], "1,211,0-11-2");
  EXPECT_EQ(run[1][15], "1,115,0-15-1");
  EXPECT_EQ(run[0][0], "1,0,0-0-0");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonEntriesTest, EntryFormsSplitIntoFiveFields) {
  struct Case {
    Value entry;
    Fields fields;
    std::string running;  // as the run window gets it
  };
  const std::vector<Case> cases = {
      {"10,0,0-0-0", {"10", "0", "0", "0", "0"}, "10,0,0-0-0"},
      {"1,65,1-100-250", {"1", "65", "1", "100", "250"}, "1,65,1-100-250"},
      {"3,0,1-0-0", {"3", "0", "1", "0", "0"}, "3,0,1-0-0"},
      {",,--", {"", "", "", "", ""}, ",,--"},
      // An assigned entry written short reads its missing or empty numbers as 0.
      {"1,65", {"1", "65", "0", "0", "0"}, "1,65"},
      {"3", {"3", "0", "0", "0", "0"}, "3"},
      {"5,0,3", {"5", "0", "3", "0", "0"}, "5,0,3"},
      {"5,0,3-2", {"5", "0", "3", "2", "0"}, "5,0,3-2"},
      {"1,,1--250", {"1", "0", "1", "0", "250"}, "1,,1--250"},
      {"leer", {}, "leer"},
      {"", {}, ""},
      {Value(), {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.toText());
    setStored("tblTastatur", "btn105", c.entry);           // button 4, layer 1
    setStored("tblSteuerKreuz", "KreuzRechts3", c.entry);  // d-pad right, layer 2
    TastenBelegung t;
    // The stale value shows that reading replaces all five fields rather than filling only the
    // blank ones.
    t[4][1] = {"stale", "", "", "", ""};
    TastaturLesen(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
    EXPECT_EQ(t[4][1], c.fields);
    EXPECT_EQ(t[13][2], c.fields);
    EXPECT_EQ(t[0][0], (Fields{"10", "0", "0", "0", "0"}));  // a new scheme's default
    AssignmentTable run;
    BelegungLesen(dialogs, place(), run);
    // The run window gets the stored text unsplit and unfilled; only a null value turns into an
    // empty string.
    EXPECT_EQ(run[1][4], c.running);
    EXPECT_EQ(run[2][13], c.running);
  }
}

TEST_F(ButtonEntriesTest, SavingWritesAllEntriesEveryTimeAndEmptyFieldsAsSeparators) {
  TastenBelegung t;
  TastaturLesen(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
  t[4][1] = {};
  t[0][2] = {"3", "0", "1", "0", "0"};
  TastaturSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
  // Row 4 on layer 1 was cleared, and an empty entry is still written with both commas and both
  // dashes.
  EXPECT_EQ(stored("tblTastatur", "btn105").toText(), ",,--");
  EXPECT_EQ(stored("tblTastatur", "btn1001").toText(), "3,0,1-0-0");
  EXPECT_EQ(stored("tblTastatur", "btn1").toText(), "10,0,0-0-0");
  // Changing stored values behind the table's back shows that each save writes every entry again,
  // not only those that changed in t.
  setStored("tblTastatur", "btn1", "verändert");
  setStored("tblSteuerKreuz", "KreuzUnten", "verändert");
  TastaturSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
  EXPECT_EQ(stored("tblTastatur", "btn1").toText(), "10,0,0-0-0");
  EXPECT_EQ(stored("tblSteuerKreuz", "KreuzUnten").toText(), "10,0,0-0-0");
}

TEST_F(ButtonEntriesTest, MissingRowsReadEmptyAndStopTheSave) {
  auto d = db();
  // Each of these rows holds only Schemaname, so its other columns keep their column defaults, as
  // the next check on NurKreuz shows.
  d.insert("tblSteuerKreuz", {{"Schemaname", "NurKreuz"}});
  d.insert("tblTastatur", {{"Schemaname", "NurTasten"}});
  const TastenBelegung t = distinctTable();

  // No main row: neither table is written, and the caller learns it.
  EXPECT_FALSE(TastaturSpeichern(dialogs, {state.DatenbankPfad, "NurKreuz"}, t));
  // The save fails before touching tblSteuerKreuz, so this row still holds its default entry.
  EXPECT_EQ(d.select("tblSteuerKreuz", {{"Schemaname", "NurKreuz"}}).get(1).toText(), "10,0,0-0-0");
  // No d-pad row: the buttons are written.
  EXPECT_TRUE(TastaturSpeichern(dialogs, {state.DatenbankPfad, "NurTasten"}, t));
  // btn2 is row 1 on layer 0, written from distinctTable.
  EXPECT_EQ(d.select("tblTastatur", {{"Schemaname", "NurTasten"}}).get("btn2").toText(),
            "1,1,0-1-0");

  TastenBelegung back = t;
  TastaturLesen(dialogs, {state.DatenbankPfad, "NurTasten"}, back);
  EXPECT_EQ(back[1][0], t[1][0]);
  // The missing d-pad row reads as all-empty fields and overwrites what the copy of t held there.
  EXPECT_EQ(back[12][0], Fields{});
  scheme = "NurKreuz";
  AssignmentTable run;
  run[0][0] = "stale";
  BelegungLesen(dialogs, place(), run);
  // With no button row, the stale text is cleared to an empty string, while the d-pad entries
  // still come from their row.
  EXPECT_EQ(run[0][0], "");
  EXPECT_EQ(run[0][12], "10,0,0-0-0");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonEntriesTest, StoredOutputOptionIsShownAndWrittenBack) {
  struct Case {
    Value stored;
    std::vector<int> selected;
  };
  // Only an integer in the option range is shown: 0 and 2 are selected, while 7, -1, null and text
  // select nothing.
  const std::vector<Case> cases = {
      {2, {2}}, {0, {0}}, {7, {}}, {-1, {}}, {Value(), {}}, {"abc", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toText());
    setStored("tblTastatur", "Funktion", c.stored);
    FakeOptions options(dialogs, place());
    FunktionLesen(dialogs, place(), options);
    EXPECT_EQ(options.selected, c.selected);
    // The stored value is unchanged in every case, whether the read selected it and wrote it back
    // or selected nothing.
    EXPECT_EQ(stored("tblTastatur", "Funktion"), c.stored);
  }
  FunktionSpeichern(dialogs, place(), 1);
  EXPECT_EQ(stored("tblTastatur", "Funktion").toInt(), 1);

  // For a scheme with no row, reading selects nothing and saving adds no row, and neither shows a
  // dialog.
  scheme = "Fehlt";
  FakeOptions options(dialogs, place());
  FunktionLesen(dialogs, place(), options);
  FunktionSpeichern(dialogs, place(), 2);
  EXPECT_TRUE(options.selected.empty());
  EXPECT_EQ(db().select("tblTastatur", {{"Funktion", 2}}).count(), 0u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonEntriesTest, ASaveThatFailsHalfwayWritesNoEntry) {
  // The fault makes the d-pad table's update fail, so the save reports one critical error.
  writeFault("tblSteuerKreuz", "UPDATE");
  TastaturSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, distinctTable());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);
  // Both tables still hold the new scheme's entries, so the button columns that may already have
  // been written are not kept either.
  EXPECT_EQ(stored("tblTastatur", "btn2").toText(), LeereTastenAktion);
  EXPECT_EQ(stored("tblSteuerKreuz", "KreuzOben").toText(), LeereTastenAktion);
}

TEST_F(ButtonEntriesTest, AnUnusableDatabaseIsReportedAndNothingIsFilled) {
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  TastenBelegung t = distinctTable();
  TastaturLesen(dialogs, {state.DatenbankPfad, "O'Neil"}, t);
  // A database that cannot be opened leaves t reset to an empty table, not holding the values it
  // came in with.
  EXPECT_EQ(t, TastenBelegung{});
  AssignmentTable run;
  run[0][0] = "stale";
  BelegungLesen(dialogs, place(), run);
  EXPECT_EQ(run, AssignmentTable{});
  // Reported here already: the caller has nothing more to say.
  EXPECT_TRUE(TastaturSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, distinctTable()));
  FakeOptions options(dialogs, place());
  FunktionLesen(dialogs, place(), options);
  FunktionSpeichern(dialogs, place(), 1);
  EXPECT_TRUE(options.selected.empty());
  // Five calls gave five boxes, so each call reported the failure once, and the save's true return
  // value adds no report of its own.
  EXPECT_EQ(dialogs.shown.size(), 5u);
  for (const auto& shown : dialogs.shown) EXPECT_EQ(shown.icon, platform::Icon::Critical);
}

}  // namespace
}  // namespace tolvani::store
