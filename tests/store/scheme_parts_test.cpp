/*
 * Tests exchanging (SchemaTeilTauschen), copying (SchemaTeilKopieren) and deleting
 * (SchemaTeilLoeschen) parts of schemes held in two real database files, each built with two
 * schemes whose fields all carry distinct values. The fixture reads each part back as text through
 * content(). A Snapshot of every part then lets a test state the whole expected result as a swap
 * or overwrite of single entries. As content() reads them, parts 0 to 2 are the left stick's
 * layers, 3 to 5 the button layers and 6 and up the right stick's, with the layer being part % 3.
 * Later tests cover missing files and schemes, other spellings of a name or path, write faults
 * partway through, and a second connection's read lock.
 */
#include "store/scheme_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fakes/scripted_dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/stick_lines.h"
#include "tests/store/store_fixture.h"
#include "tests/support/temp_folder.h"

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Database;

// What one part and layer of a scheme holds, read by the column positions of the table
// layout: for a stick each line row by Index with the layer's four fields, then the
// layer's zone actions (key and action, sorted); for buttons the twelve button entries
// and the four d-pad entries of the layer.
using Content = std::vector<std::string>;
using Snapshot = std::map<std::tuple<std::string, std::string, int>, Content>;

// Line tables of the left and right stick, indexed by stick(part); kActionTables pairs each with
// its zone action table in the same order.
const char* const kLineTables[] = {"tblStick", "tblStickR"};
const char* const kActionTables[] = {"tblStickAktion", "tblStickAktionR"};
// All scheme tables of a file: rows() dumps them to compare a whole file before and after an
// operation.
const char* const kTables[] = {"tblTastatur", "tblSteuerKreuz", "tblStick",
                               "tblStickR",   "tblStickAktion", "tblStickAktionR"};
// Message an exchange shows once on success; kFieldsQuestion is the one question a stick delete
// asks, and a button delete asks nothing.
constexpr const char* kSwapDone = "Aktion Wechsel ist durchgeführt!";
constexpr const char* kFieldsQuestion =
    "Die Aktionen wurden gelöscht, möchten Sie die Felder auch löschen?";

// Index of the stick tables: 0 left, 1 right.
std::size_t stick(int part) { return part < 3 ? 0 : 1; }

// A stick layer in the rows of a new scheme: the bare centre field, no zone actions.
Content centreZone() {
  // Row 1 carries the default centre field and rows 2 to 20 are zeros, so for layer 0 the row-20
  // mask also reads 0.
  Content out{"Zeile 1: 27072 38399 25941 39679"};
  for (int i = 2; i <= 20; ++i) out.push_back("Zeile " + std::to_string(i) + ": 0 0 0 0");
  return out;
}

// Builds a target set from part numbers; an empty list gives a set with no target.
TargetParts ticked(std::initializer_list<int> parts) {
  TargetParts z;
  for (int k : parts) z.set(static_cast<std::size_t>(k));
  return z;
}

// Gives each test two fresh files in a temporary folder and records every dialog through a
// scripted fake, whose answers a test sets before a call that asks.
class SchemeParts : public ::testing::Test {
 protected:
  void SetUp() override { createFiles(); }

  // Both files afresh, each with two schemes whose every layer holds content of its own.
  void createFiles() {
    // Removing the file first lets a test call createFiles() again per case and start from a clean
    // file.
    for (const auto& file : {one, two}) {
      fs::remove(file);
      createDatabase(file);
    }
    // value_ is not reset, so a rebuild within one test still hands out values not used before.
    for (const auto& place : schemes) createScheme(place);
    // Dialogs shown while building are dropped, so a test sees only those of the operation under
    // test.
    dialogs.shown.clear();
  }

  Database db(const std::string& file) { return Database::openExisting(file); }

  // A scheme as the main window and the zone editors leave it, with a distinct value in
  // every field: lines in all 20 rows (row 20 included), 3, 0 and 2 zone actions in the
  // layers of the left stick, 1, 3 and 0 in those of the right, and every entry.
  void createScheme(const SchemaOrt& place, bool withLines = true) {
    auto d = db(place.file);
    d.insert("tblTastatur", {{"Schemaname", place.scheme}});
    d.insert("tblSteuerKreuz", {{"Schemaname", place.scheme}});
    auto keys = d.select("tblTastatur", {{"Schemaname", place.scheme}});
    // Columns 1 to 38 skip 13 and 26, so layer L's twelve buttons are columns 13L+1 to 13L+12,
    // exactly the range content() reads; layer 2, for example, uses 27 to 38.
    for (int p = 1; p < 39; ++p)
      if (p % 13 != 0) keys.set(p, "1," + std::to_string(++value_) + ",0-0-0");
    keys.update();
    auto dpad = d.select("tblSteuerKreuz", {{"Schemaname", place.scheme}});
    // Twelve d-pad columns, four per layer: layer L uses 4L+1 to 4L+4, which content() appends
    // after the buttons.
    for (int p = 1; p <= 12; ++p) dpad.set(p, "1," + std::to_string(++value_) + ",1-0-0");
    dpad.update();
    if (!withLines) return;
    // Zone actions per stick and layer: parts 0, 1, 2 get 3, 0 and 2 actions, parts 6, 7, 8 get 1,
    // 3 and 0. The tests lean on these counts, for example part 7 as the layer with three.
    const int count[2][3] = {{3, 0, 2}, {1, 3, 0}};
    for (std::size_t s = 0; s < 2; ++s) {
      // Creates the 20 line rows a new scheme gets; each field of those rows is overwritten just
      // below, row 20 included.
      StandardLinienAnlegen(d, kLineTables[s], place.scheme);
      auto rows = d.select(kLineTables[s], {{"Schemaname", place.scheme}});
      for (; !rows.eof(); rows.moveNext()) {
        // Columns 2 to 13 are the three layers' four line fields, layer L at 4L+2 to 4L+5, while
        // column 1 holds the Index.
        for (int p = 2; p <= 13; ++p) rows.set(p, ++value_);
        rows.update();
      }
      for (int layer = 0; layer < 3; ++layer)
        for (int k = 0; k < count[s][layer]; ++k)
          d.insertInOrder(kActionTables[s], {place.scheme, layer, ++value_, 0, ++value_, 0,
                                             "2,1," + std::to_string(++value_) + ",0,0,0"});
    }
  }

  // A button part gives its 12 button entries, then its 4 d-pad entries, each loop stopping when
  // the scheme has no row in that table; without a d-pad row that is 12 entries. A stick part
  // gives one "Zeile n:" line per existing row, then the layer's zone actions.
  Content content(const SchemaOrt& place, int part) {
    auto d = db(place.file);
    const int layer = part % 3;
    Content out;
    if (part / 3 == 1) {
      auto keys = d.select("tblTastatur", {{"Schemaname", place.scheme}});
      for (int p = 13 * layer + 1; !keys.eof() && p <= 13 * layer + 12; ++p)
        out.push_back(keys.get(p).toText());
      auto dpad = d.select("tblSteuerKreuz", {{"Schemaname", place.scheme}});
      for (int p = 4 * layer + 1; !dpad.eof() && p <= 4 * layer + 4; ++p)
        out.push_back(dpad.get(p).toText());
      return out;
    }
    // Ordering by Index keeps rows in row order while missing rows stay simply absent, so a stick
    // lacking rows 3 and 20 yields 18 lines.
    auto rows = d.select(kLineTables[stick(part)], {{"Schemaname", place.scheme}}, "Index");
    for (; !rows.eof(); rows.moveNext()) {
      std::string row = "Zeile " + rows.get(1).toText() + ":";
      for (int p = 4 * layer + 2; p <= 4 * layer + 5; ++p) row += " " + rows.get(p).toText();
      out.push_back(row);
    }
    Content actions;
    auto a =
        d.select(kActionTables[stick(part)], {{"Schemaname", place.scheme}, {"Umschalt", layer}});
    for (; !a.eof(); a.moveNext()) {
      std::string row = "Aktion";
      for (int p = 2; p <= 6; ++p) row += " " + a.get(p).toText();
      actions.push_back(row);
    }
    // Sorting makes the comparison independent of the order in which the operation inserted the
    // actions.
    std::sort(actions.begin(), actions.end());
    out.insert(out.end(), actions.begin(), actions.end());
    return out;
  }

  // Every part and layer of every scheme in both files.
  Snapshot snapshot() {
    Snapshot out;
    for (const auto& place : schemes)
      for (int part = 0; part < kPartLayers; ++part)
        out[{place.file, place.scheme, part}] = content(place, part);
    return out;
  }

  // Every row of the scheme tables of a file, sorted; empty when the file is missing.
  std::vector<std::string> rows(const std::string& file) {
    std::vector<std::string> out;
    if (!fs::exists(file)) return out;
    auto d = db(file);
    for (const char* t : kTables)
      for (auto rows = d.select(t); !rows.eof(); rows.moveNext()) {
        std::string row = t;
        // Each column goes into the text, the scheme name included, so writing under another
        // spelling of a name would show up as a changed row.
        for (std::size_t p = 0; p < rows.columnNames().size(); ++p)
          row += "|" + rows.get(static_cast<int>(p)).toText();
        out.push_back(row);
      }
    // Sorted so that a change of row order alone is not reported as a difference.
    std::sort(out.begin(), out.end());
    return out;
  }

  // Row 20's first line field of the layer: the layer-off mask for layer 0.
  std::int64_t row20(const SchemaOrt& place, int part) {
    // Column 4L+2 is layer L's first field; part 6, for example, reads column 2 of the right
    // stick's row 20.
    return db(place.file)
        .select(kLineTables[stick(part)], {{"Schemaname", place.scheme}, {"Index", 20}})
        .get(4 * (part % 3) + 2)
        .toInt();
  }

  void setRow20(const SchemaOrt& place, int part, int value) {
    auto d = db(place.file);
    auto row = d.select(kLineTables[stick(part)], {{"Schemaname", place.scheme}, {"Index", 20}});
    // Writes the same column row20() reads, so a test can give each layer's row 20 its own value.
    row.set(4 * (part % 3) + 2, value);
    row.update();
  }

  void removeRows(const SchemaOrt& place, int part, std::initializer_list<int> indices) {
    auto d = db(place.file);
    // Deletes the rows with the given Index values from the part's stick table, leaving gaps in
    // the row set.
    for (int index : indices)
      d.select(kLineTables[stick(part)], {{"Schemaname", place.scheme}, {"Index", index}}).remove();
  }

  void writeFault(const std::string& file, const std::string& table, const std::string& op) {
    auto d = db(file);
    // Arms a write fault on the table for the given operation in this file; the failure tests
    // expect a critical message and both files unchanged afterwards.
    injectWriteFault(d, table, op);
  }

  tests::TempFolder temp{"tolvani-parts"};
  const std::string one = (temp.path() / "eins.qmb").string();
  const std::string two = (temp.path() / "zwei.qmb").string();
  // The same file as one, spelled otherwise.
  const std::string oneAlias = (temp.path() / "." / "eins.qmb").string();
  // Flug exists in both files so that a same-named scheme in another file can be told apart by its
  // file.
  const SchemaOrt flight1{one, "Flug"}, race1{one, "Renn"}, flight2{two, "Flug"},
      train2{two, "Zug"};
  std::vector<SchemaOrt> schemes{flight1, race1, flight2, train2};
  platform::fakes::ScriptedDialogs dialogs;

 private:
  // Counter behind every distinct field value, starting above the small numbers the tests set by
  // hand.
  int value_ = 100;
};

TEST_F(SchemeParts, ExchangeSwapsTheTwoPartsAndNothingElseAndTwiceGivesAllBack) {
  const struct {
    const char* fall;
    SchemaOrt source;
    int part;
    SchemaOrt target;
    int targetPart;
  } cases[] = {
      {"Tasten Standart und Umschalt 1 eines Schemas", flight1, 3, flight1, 4},
      {"Tasten über zwei Dateien", flight1, 3, train2, 5},
      {"linker und rechter Stick, Ebene 0, ein Schema", flight1, 0, flight1, 6},
      {"linker Stick Ebenen 0 und 2 eines Schemas", flight1, 0, flight1, 2},
      {"ohne Aktionen gegen drei Aktionen", flight1, 1, race1, 7},
      {"gleicher Name in zwei Dateien", flight1, 8, flight2, 0},
      {"eine Datei unter zwei Schreibweisen", flight1, 1, {oneAlias, "Renn"}, 6},
  };
  const Snapshot before = snapshot();
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    // All sources here lie in file one, and an alias target is keyed as file one so its key
    // matches the snapshot's.
    const auto a = std::make_tuple(one, f.source.scheme, f.part);
    const auto b =
        std::make_tuple(f.target.file == two ? two : one, f.target.scheme, f.targetPart);
    Snapshot expected = before;
    // Only the two keyed parts trade their content; any other part of either file must come out
    // unchanged.
    std::swap(expected[a], expected[b]);

    SchemaTeilTauschen(dialogs, f.source, f.part, f.target, ticked({f.targetPart}));
    EXPECT_EQ(snapshot(), expected);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSwapDone});
    EXPECT_EQ(dialogs.shown.at(0).icon, platform::Icon::None);
    EXPECT_EQ(dialogs.shown.at(0).title, "");

    // Exchanging back from the target side must restore the first snapshot exactly, making two
    // exchanges a round trip.
    SchemaTeilTauschen(dialogs, f.target, f.targetPart, f.source, ticked({f.part}));
    EXPECT_EQ(snapshot(), before);
    dialogs.shown.clear();
  }
}

TEST_F(SchemeParts, ExchangeTakesTheLowestTickedTargetOfTheSameKind) {
  const std::vector<std::string> before = rows(one);
  // No target, or one of the other kind: nothing happens, nothing is said.
  SchemaTeilTauschen(dialogs, flight1, 0, race1, {});
  // With 4 and 6 ticked, the lowest is 4, a button part, so nothing happens even though 6 is a
  // stick layer. Likewise 2 is the lowest tick for the button source 3.
  SchemaTeilTauschen(dialogs, flight1, 0, race1, ticked({4, 6}));
  SchemaTeilTauschen(dialogs, flight1, 3, race1, ticked({2, 4}));
  EXPECT_EQ(rows(one), before);
  EXPECT_TRUE(dialogs.shown.empty());

  Snapshot expected = snapshot();
  std::swap(expected[{one, "Flug", 0}], expected[{one, "Renn", 7}]);
  // Of 7 and 8 the lowest, 7, is taken for the exchange and 8 is left alone.
  SchemaTeilTauschen(dialogs, flight1, 0, race1, ticked({7, 8}));
  EXPECT_EQ(snapshot(), expected);
}

TEST_F(SchemeParts, ExchangeWithItselfChangesNothing) {
  const struct {
    const char* fall;
    int part;
    SchemaOrt target;
  } cases[] = {
      {"Stick", 7, flight1},
      {"Tasten", 4, flight1},
      {"Name in anderer Schreibung", 2, {one, "FLUG"}},
      {"Pfad in anderer Schreibung", 5, {oneAlias, "Flug"}},
  };
  const std::vector<std::string> before = rows(one);
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    // FLUG and the path with "." name the same scheme, so each case exchanges a part with itself:
    // no row changes and no message appears.
    SchemaTeilTauschen(dialogs, flight1, f.part, f.target, ticked({f.part}));
    EXPECT_EQ(rows(one), before);
    EXPECT_TRUE(dialogs.shown.empty()) << "no exchange took place, so none is reported done";
  }
}

TEST_F(SchemeParts, CopyWritesTheSourceLayerIntoEveryTickedStickLayer) {
  const struct {
    const char* fall;
    SchemaOrt source;
    int part;
    SchemaOrt target;
    std::vector<int> targets;  // the stick layers that change
    TargetParts ticked;
  } cases[] = {
      {"links 0 nach rechts 1 und 2 in anderer Datei", flight1, 0, train2, {7, 8}, ticked({7, 8})},
      {"rechts nach links", race1, 7, flight1, {0}, ticked({0})},
      {"auf sich selbst und eine andere Ebene", flight1, 0, flight1, {0, 1}, ticked({0, 1})},
      {"ohne Aktionen, gleicher Name in anderer Datei", flight1, 1, flight2, {2}, ticked({2})},
      {"angekreuzte Tasten zählen nicht", race1, 2, flight2, {6}, ticked({3, 6})},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    createFiles();
    Snapshot expected = snapshot();
    // The source layer's lines and actions must land in each listed target, while the source keeps
    // its own. Copying layer 0 onto itself therefore leaves it as it was.
    const Content source = expected.at({one, f.source.scheme, f.part});
    for (int k : f.targets) expected[{f.target.file, f.target.scheme, k}] = source;
    // A copy succeeds without any message, unlike an exchange.
    SchemaTeilKopieren(dialogs, f.source, f.part, f.target, f.ticked);
    EXPECT_EQ(snapshot(), expected);
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

TEST_F(SchemeParts, CopyOfAButtonPartOrWithoutAStickTargetChangesNothing) {
  const std::vector<std::string> before = rows(one);
  // A button source, no target, or only button targets: the copy does nothing and says nothing.
  SchemaTeilKopieren(dialogs, flight1, 3, race1, ticked({4, 5}));
  SchemaTeilKopieren(dialogs, flight1, 0, race1, {});
  SchemaTeilKopieren(dialogs, flight1, 0, race1, ticked({3, 4, 5}));
  EXPECT_EQ(rows(one), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeParts, DeleteEmptiesThePartAndLeavesTheOtherLayers) {
  const struct {
    const char* fall;
    int part;
    Answer answer;
    bool linesGone;
  } cases[] = {
      {"rechts Umschalt 1, Nein", 7, Answer::No, false},
      {"rechts Umschalt 1, Ja", 7, Answer::Yes, true},
      {"links Standart, Ja: auch die Maske in Zeile 20", 0, Answer::Yes, true},
      {"Tasten Umschalt 2", 5, Answer::Yes, false},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    createFiles();
    Snapshot expected = snapshot();
    Content& part = expected[{one, "Flug", f.part}];
    if (f.part / 3 == 1) {
      // A button delete sets all 12 buttons and 4 d-pad entries of the layer to the same entry and
      // asks nothing.
      part.assign(16, "10,0,0-0-0");
    } else {
      // Cutting to the 20 line rows drops the zone actions that content() appends after them;
      // answering No keeps the lines.
      part.resize(20);  // the zone actions go
      // Answering Yes also resets the lines to those of a new scheme; for layer 0 this zeroes the
      // row-20 mask too.
      if (f.linesGone) part = centreZone();
    }
    // The scripted answer goes to the fields question, which only a stick delete asks.
    dialogs.answers = {f.answer};
    SchemaTeilLoeschen(dialogs, flight1, f.part);
    EXPECT_EQ(snapshot(), expected);
    if (f.part / 3 == 1) {
      EXPECT_TRUE(dialogs.shown.empty());
    } else {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].text, kFieldsQuestion);
      EXPECT_EQ(dialogs.shown[0].title, "");
      EXPECT_EQ(dialogs.shown[0].buttons, platform::Buttons::YesNo);
      EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::None);
    }
  }
}

TEST_F(SchemeParts, Row20TheLayerOffMaskMovesWithLayer0) {
  setRow20(flight1, 0, 5);
  setRow20(flight1, 1, 0);
  setRow20(race1, 6, 2);

  // Row 20 trades places with its layer like any other row: layer 0's 5 goes to layer 1 and layer
  // 1's 0 to layer 0.
  SchemaTeilTauschen(dialogs, flight1, 0, flight1, ticked({1}));
  EXPECT_EQ(row20(flight1, 0), 0);
  EXPECT_EQ(row20(flight1, 1), 5);
  // Layer 1, now holding 5, exchanges with Renn's right layer 0, which holds 2.
  SchemaTeilTauschen(dialogs, flight1, 1, race1, ticked({6}));
  EXPECT_EQ(row20(flight1, 1), 2);
  EXPECT_EQ(row20(race1, 6), 5);

  // A copy carries that 5 into both ticked layers, the left stick's layer 0 and the right stick's
  // layer 2.
  SchemaTeilKopieren(dialogs, race1, 6, flight2, ticked({0, 8}));
  EXPECT_EQ(row20(flight2, 0), 5);
  EXPECT_EQ(row20(flight2, 8), 5);

  dialogs.answers = {Answer::Yes, Answer::Yes};
  // Deleting layer 1 with Yes leaves layer 0's mask alone; deleting layer 0 itself with Yes zeroes
  // it.
  SchemaTeilLoeschen(dialogs, race1, 7);
  EXPECT_EQ(row20(race1, 6), 5);
  SchemaTeilLoeschen(dialogs, race1, 6);
  EXPECT_EQ(row20(race1, 6), 0);
}

TEST_F(SchemeParts, RowsPairByIndexAndMissingRowsStayMissing) {
  // Flug's left stick loses rows 3 and 20, so its layer 0 reads as 18 lines followed by 3 actions.
  removeRows(flight1, 0, {3, 20});
  const Content flight = content(flight1, 0);
  const Content race = content(race1, 0);
  ASSERT_EQ(flight.size(), 18u + 3u);  // 18 rows, 3 zone actions

  SchemaTeilTauschen(dialogs, flight1, 0, race1, ticked({0}));
  const Content flightAfter = content(flight1, 0);
  const Content raceAfter = content(race1, 0);
  ASSERT_EQ(flightAfter.size(), 18u + 3u);
  // Row 2 and row 4 change places with the rows of the same Index; Renn's rows 3 and 20,
  // which Flug lacks, stay.
  EXPECT_EQ(flightAfter[1], race[1]);
  // Position 2 holds Flug's Index 4, because row 3 is missing; it takes Renn's Index 4 from
  // position 3.
  EXPECT_EQ(flightAfter[2], race[3]);
  EXPECT_EQ(raceAfter[3], flight[2]);
  EXPECT_EQ(raceAfter[2], race[2]);
  EXPECT_EQ(raceAfter[19], race[19]);
  // The zone actions trade as a whole, independently of which rows are missing.
  EXPECT_EQ(std::vector<std::string>(flightAfter.begin() + 18, flightAfter.end()),
            std::vector<std::string>(race.begin() + 20, race.end()));

  dialogs.shown.clear();
  // Copying into a stick with gaps writes only the rows present, matched by Index, and adds no
  // rows.
  SchemaTeilKopieren(dialogs, race1, 1, flight1, ticked({0}));
  const Content copied = content(flight1, 0);
  const Content source = content(race1, 1);
  ASSERT_EQ(copied.size(), 18u);    // Renn's layer 1 has no zone actions
  EXPECT_EQ(copied[2], source[3]);  // row 4
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeParts, AButtonTableWithoutTheSchemesRowIsPassedOver) {
  {
    auto d = db(two);
    // File two's Flug loses its d-pad row, so each of its button layers reads as 12 entries.
    d.select("tblSteuerKreuz", {{"Schemaname", "Flug"}}).remove();
  }
  const Content flight = content(flight1, 3);
  const Content withoutDPad = content(flight2, 4);
  ASSERT_EQ(withoutDPad.size(), 12u);

  SchemaTeilTauschen(dialogs, flight1, 3, flight2, ticked({4}));
  Content expected(withoutDPad);
  // Flug in file one keeps its own four d-pad entries, as there are none to trade, and takes the
  // other side's 12 buttons.
  expected.insert(expected.end(), flight.begin() + 12, flight.end());
  EXPECT_EQ(content(flight1, 3), expected);
  EXPECT_EQ(content(flight2, 4), Content(flight.begin(), flight.begin() + 12));
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSwapDone});

  SchemaTeilLoeschen(dialogs, flight2, 4);
  // Deleting still clears the 12 buttons, and the check below shows no d-pad row is created for
  // it.
  EXPECT_EQ(content(flight2, 4), Content(12, "10,0,0-0-0"));
  // Both files held the same number of rows before, so the single missing row must still be
  // missing.
  EXPECT_EQ(rows(two).size(), rows(one).size() - 1);  // no d-pad row was added
}

TEST_F(SchemeParts, AWrittenSchemeWithoutLineRowsGetsTheRowsOfANewScheme) {
  const SchemaOrt new2{two, "Neu"};
  // Neu has button rows but neither stick line rows nor zone actions, so all its stick parts read
  // empty.
  createScheme(new2, false);
  schemes.push_back(new2);
  const Snapshot before = snapshot();
  ASSERT_TRUE(before.at({two, "Neu", 7}).empty());

  // As a source it has the lines of a new scheme, and it is not written.
  SchemaTeilKopieren(dialogs, new2, 0, flight2, ticked({1}));
  Snapshot expected = before;
  expected[{two, "Flug", 1}] = centreZone();
  EXPECT_EQ(snapshot(), expected);

  // The target gets the right stick's rows of a new scheme: layer 1 takes Flug's layer 0 and
  // layers 0 and 2 the bare centre field. The left stick stays without rows.
  SchemaTeilKopieren(dialogs, flight1, 0, new2, ticked({7}));
  expected[{two, "Neu", 7}] = before.at({one, "Flug", 0});
  expected[{two, "Neu", 6}] = expected[{two, "Neu", 8}] = centreZone();
  EXPECT_EQ(snapshot(), expected);

  // The exchange gives it the rows of the left stick too; Flug's layer 2 gets the bare
  // centre field of the new rows.
  SchemaTeilTauschen(dialogs, new2, 0, flight1, ticked({2}));
  // Neu's layer 0 takes Flug's layer 2, with its two zone actions.
  expected[{two, "Neu", 0}] = before.at({one, "Flug", 2});
  expected[{one, "Flug", 2}] = expected[{two, "Neu", 1}] = expected[{two, "Neu", 2}] =
      centreZone();
  EXPECT_EQ(snapshot(), expected);
}

TEST_F(SchemeParts, AMissingFileIsReportedNeverCreatedAndNothingChanges) {
  const std::string missing = (temp.path() / "fehlt.qmb").string();
  const SchemaOrt gone{missing, "Flug"};
  const struct {
    const char* fall;
    std::function<void()> op;
    const char* operation;
  } cases[] = {
      {"Löschen", [&] { SchemaTeilLoeschen(dialogs, gone, 0); },
       "Der Teil konnte nicht gelöscht werden"},
      {"Kopieren aus", [&] { SchemaTeilKopieren(dialogs, gone, 0, flight1, ticked({1})); },
       "Der Teil konnte nicht kopiert werden"},
      {"Kopieren nach", [&] { SchemaTeilKopieren(dialogs, flight1, 0, gone, ticked({1})); },
       "Der Teil konnte nicht kopiert werden"},
      {"Tauschen aus", [&] { SchemaTeilTauschen(dialogs, gone, 3, flight1, ticked({4})); },
       "Die Teile konnten nicht getauscht werden"},
      {"Tauschen mit", [&] { SchemaTeilTauschen(dialogs, flight1, 3, gone, ticked({4})); },
       "Die Teile konnten nicht getauscht werden"},
  };
  const std::vector<std::string> before = rows(one);
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    // Each case shows one critical message, made of the operation's sentence and the database
    // path. The missing file must not appear, and file one keeps every row.
    f.op();
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(rows(one), before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, std::string(f.operation) +
                                         "; es wurde nichts geändert.\r\n"
                                         "Die Datenbank " +
                                         missing + " ist nicht vorhanden.");
    EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);
  }
}

TEST_F(SchemeParts, AMissingSchemeChangesNothingAndSaysSo) {
  // A scheme with only the left stick's line rows is there for the left stick alone.
  {
    auto d = db(two);
    // NurLinks gets only left stick line rows, with no button, d-pad or right stick rows.
    StandardLinienAnlegen(d, "tblStick", "NurLinks");
  }
  const SchemaOrt nonexistent{two, "Gibtsnicht"};
  const SchemaOrt onlyLeft{two, "NurLinks"};
  const struct {
    const char* fall;
    std::function<void()> op;
    SchemaOrt missing;
  } cases[] = {
      {"Löschen", [&] { SchemaTeilLoeschen(dialogs, nonexistent, 7); }, nonexistent},
      {"Kopieren aus", [&] { SchemaTeilKopieren(dialogs, nonexistent, 0, flight1, ticked({1})); },
       nonexistent},
      {"Kopieren nach", [&] { SchemaTeilKopieren(dialogs, flight1, 0, nonexistent, ticked({1})); },
       nonexistent},
      {"Kopieren nach dem Stick ohne Zeilen",
       [&] {
         // With 0 and 6 ticked, the right stick layer has no rows, so the whole copy is refused
         // and layer 0 is not written either.
         SchemaTeilKopieren(dialogs, flight1, 0, onlyLeft, ticked({0, 6}));
       },
       onlyLeft},
      {"Tauschen aus", [&] { SchemaTeilTauschen(dialogs, nonexistent, 1, flight1, ticked({2})); },
       nonexistent},
      {"Tauschen mit", [&] { SchemaTeilTauschen(dialogs, flight1, 6, nonexistent, ticked({7})); },
       nonexistent},
      {"Tasten tauschen mit",
       [&] { SchemaTeilTauschen(dialogs, flight1, 3, onlyLeft, ticked({3})); }, onlyLeft},
  };
  // After each case both files are unchanged and the only message names the scheme and the file
  // found lacking.
  const std::vector<std::string> before1 = rows(one);
  const std::vector<std::string> before2 = rows(two);
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    f.op();
    EXPECT_EQ(rows(one), before1);
    EXPECT_EQ(rows(two), before2);
    EXPECT_EQ(
        dialogs.texts(),
        std::vector<std::string>{"Das Schema „" + f.missing.scheme + "“ gibt es in der Datenbank " +
                                 f.missing.file + " nicht.\r\nEs wurde nichts geändert."});
  }

  // For its left stick the scheme is there: the copy goes ahead.
  dialogs.shown.clear();
  // With only left layer 1 ticked, the copy needs just the rows that exist, and it runs without a
  // message.
  SchemaTeilKopieren(dialogs, flight1, 0, onlyLeft, ticked({1}));
  EXPECT_EQ(content(onlyLeft, 1), content(flight1, 0));
  EXPECT_TRUE(dialogs.shown.empty());
}

// A name equal to a scheme's but for letter case, umlauts included, is that scheme: each
// operation works on its rows, under the spelling they are stored with.
TEST_F(SchemeParts, ANameInAnotherLetterCaseWorksOnTheSchemesOwnRows) {
  // Ärger, with a capital umlaut, is reached below by the spellings ärger and ÄRGER.
  const SchemaOrt trouble{two, "Ärger"};
  createScheme(trouble);
  const Content flightLeft = content(flight1, 0);
  const Content flightButtons = content(flight1, 3);
  const Content troubleButtons = content(trouble, 4);

  SchemaTeilKopieren(dialogs, flight1, 0, {two, "ärger"}, ticked({1}));
  EXPECT_EQ(content(trouble, 1), flightLeft);
  SchemaTeilTauschen(dialogs, flight1, 3, {two, "ÄRGER"}, ticked({4}));
  EXPECT_EQ(content(trouble, 4), flightButtons);
  EXPECT_EQ(content(flight1, 3), troubleButtons);
  const auto actions = [&] {
    const Content layer2 = content(trouble, 2);
    return std::count_if(layer2.begin(), layer2.end(), [](const std::string& z) { return z.starts_with("Aktion"); });
  };
  // Left layer 2 of a built scheme holds two zone actions.
  ASSERT_EQ(actions(), 2);
  dialogs.answers = {Answer::No};
  // Answering No removes the actions and keeps the lines.
  SchemaTeilLoeschen(dialogs, {two, "ärger"}, 2);
  EXPECT_EQ(actions(), 0);

  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kSwapDone, kFieldsQuestion}));
  // No row carries the lower-case spelling, so nothing was written under the name as given.
  for (const std::string& row : rows(two))
    EXPECT_EQ(row.find("ärger"), std::string::npos) << row;
}

TEST_F(SchemeParts, AFailureHalfwayWritesNothingInEitherFile) {
  const struct {
    const char* fall;
    std::string file;
    const char* table;
    const char* op;
    std::function<void()> run;
  } cases[] = {
      {"Stick tauschen, zweite Datei", two, "tblStickAktionR", "INSERT",
       [&] { SchemaTeilTauschen(dialogs, flight1, 0, train2, ticked({6})); }},
      {"Tasten tauschen, zweite Datei", two, "tblSteuerKreuz", "UPDATE",
       [&] { SchemaTeilTauschen(dialogs, flight1, 4, train2, ticked({5})); }},
      {"Stick tauschen, eine Datei", one, "tblStickAktion", "INSERT",
       [&] { SchemaTeilTauschen(dialogs, flight1, 6, race1, ticked({2})); }},
      {"Kopieren, zweites Ziel", two, "tblStickAktionR", "INSERT",
       [&] {
         SchemaTeilKopieren(dialogs, flight1, 0, train2, ticked({1, 6}));
       }},
      {"Löschen mit Ja", one, "tblStickR", "UPDATE",
       [&] { SchemaTeilLoeschen(dialogs, flight1, 7); }},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.fall);
    createFiles();
    // Each case arms its fault on a fresh build before taking the baseline: the second file, a
    // single file, a copy's second target, or the line update of a delete.
    writeFault(f.file, f.table, f.op);
    const std::vector<std::string> before1 = rows(one);
    const std::vector<std::string> before2 = rows(two);
    f.run();
    EXPECT_EQ(rows(one), before1);
    EXPECT_EQ(rows(two), before2);
    // The last dialog must be critical, and no dialog may report the exchange done.
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().icon, platform::Icon::Critical);
    EXPECT_NE(dialogs.shown.back().text.find("Datenträger voll"), std::string::npos);
    for (const auto& s : dialogs.shown) EXPECT_NE(s.text, kSwapDone);
  }
}

// Another program reads one of the two files in a transaction of its own, and its read
// lock keeps that file from being written. The exchange writes both files in one
// transaction, so it is refused as a whole, however far its writing got.
struct Reader {
  const char* name;
  bool sourceRead;  // else the target file
  // Part exchanged from flight1, and the part ticked in train2.
  int part;
  int target;
};

// Adds a byte-level file comparison and a listing of the temporary folder to the scheme fixture.
class SchemePartsWhileRead : public SchemeParts, public ::testing::WithParamInterface<Reader> {
 protected:
  // Reads the whole file as raw bytes, so any change to the file on disk is detected, not just
  // changed rows.
  static std::string bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // File names in the temporary folder, sorted; a journal left behind would add a name.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(temp.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_P(SchemePartsWhileRead, AnExchangeThatAReaderRefusesLeavesBothFilesByteForByte) {
  const Reader& l = GetParam();
  const std::string before1 = bytes(one);
  const std::string before2 = bytes(two);
  {
    Database reader = db(l.sourceRead ? one : two);
    // BEGIN plus a read holds a read lock until COMMIT, so the exchange runs while the other
    // connection is still reading.
    reader.execute("BEGIN; SELECT count(*) FROM tblTastatur;");
    SchemaTeilTauschen(dialogs, flight1, l.part, train2, ticked({l.target}));
    reader.execute("COMMIT");
  }
  // The message joins the exchange's failure sentence, faultSentence(FileFault::Busy) and the
  // database library's own error text.
  EXPECT_EQ(dialogs.texts(),
            std::vector<std::string>{std::string("Die Teile konnten nicht getauscht werden; es "
                                                 "wurde nichts geändert.\r\n") +
                                     std::string(platform::faultSentence(platform::FileFault::Busy)) +
                                     "\r\ndatabase is locked"});
  EXPECT_TRUE(bytes(one) == before1) << "the source file changed";
  EXPECT_TRUE(bytes(two) == before2) << "the target file changed";
  // Only the two database files may remain; a rollback that left a journal would fail here.
  EXPECT_EQ(files(), (std::vector<std::string>{"eins.qmb", "zwei.qmb"})) << "a journal stayed";

  // Once the reader is done, the same exchange goes through in both files.
  dialogs.shown.clear();
  const Content source = content(flight1, l.part);
  // With the reader's transaction committed, the same call must succeed and report the exchange
  // done.
  SchemaTeilTauschen(dialogs, flight1, l.part, train2, ticked({l.target}));
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSwapDone});
  EXPECT_EQ(content(train2, l.target), source);
}

// The instance prefix is empty and each instance takes Reader::name. Stick cases exchange left
// layer 0 with right layer 0, button cases button layer 0 with button layer 2, and either file can
// be the one being read.
INSTANTIATE_TEST_SUITE_P(, SchemePartsWhileRead,
                         ::testing::Values(Reader{"StickQuelleGelesen", true, 0, 6},
                                           Reader{"StickZielGelesen", false, 0, 6},
                                           Reader{"TastenQuelleGelesen", true, 3, 5},
                                           Reader{"TastenZielGelesen", false, 3, 5}),
                         [](const ::testing::TestParamInfo<Reader>& p) { return p.param.name; });

}  // namespace
}  // namespace tolvani::store
