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
using Inhalt = std::vector<std::string>;
using Abbild = std::map<std::tuple<std::string, std::string, int>, Inhalt>;

const char* const kLinien[] = {"tblStick", "tblStickR"};
const char* const kAktionen[] = {"tblStickAktion", "tblStickAktionR"};
const char* const kTabellen[] = {"tblTastatur", "tblSteuerKreuz", "tblStick",
                                 "tblStickR",   "tblStickAktion", "tblStickAktionR"};
constexpr const char* kFertig = "Aktion Wechsel ist durchgeführt!";
constexpr const char* kFrage = "Die Aktionen wurden gelöscht, möchten Sie die Felder auch löschen?";

// Index of the stick tables: 0 left, 1 right.
std::size_t stick(int part) { return part < 3 ? 0 : 1; }

// A stick layer in the rows of a new scheme: the bare centre field, no zone actions.
Inhalt mittelzone() {
  Inhalt out{"Zeile 1: 27072 38399 25941 39679"};
  for (int i = 2; i <= 20; ++i) out.push_back("Zeile " + std::to_string(i) + ": 0 0 0 0");
  return out;
}

TargetParts angekreuzt(std::initializer_list<int> parts) {
  TargetParts z;
  for (int k : parts) z.set(static_cast<std::size_t>(k));
  return z;
}

class SchemeParts : public ::testing::Test {
 protected:
  void SetUp() override { dateienAnlegen(); }

  // Both files afresh, each with two schemes whose every layer holds content of its own.
  void dateienAnlegen() {
    for (const auto& file : {eins, zwei}) {
      fs::remove(file);
      createDatabase(file);
    }
    for (const auto& place : schemata) createScheme(place);
    dialogs.shown.clear();
  }

  Database db(const std::string& file) { return Database::openExisting(file); }

  // A scheme as the main window and the zone editors leave it, with a distinct value in
  // every field: lines in all 20 rows (row 20 included), 3, 0 and 2 zone actions in the
  // layers of the left stick, 1, 3 and 0 in those of the right, and every entry.
  void createScheme(const SchemaOrt& place, bool mitLinien = true) {
    auto d = db(place.file);
    d.insert("tblTastatur", {{"Schemaname", place.scheme}});
    d.insert("tblSteuerKreuz", {{"Schemaname", place.scheme}});
    auto keys = d.select("tblTastatur", {{"Schemaname", place.scheme}});
    for (int p = 1; p < 39; ++p)
      if (p % 13 != 0) keys.set(p, "1," + std::to_string(++wert_) + ",0-0-0");
    keys.update();
    auto dpad = d.select("tblSteuerKreuz", {{"Schemaname", place.scheme}});
    for (int p = 1; p <= 12; ++p) dpad.set(p, "1," + std::to_string(++wert_) + ",1-0-0");
    dpad.update();
    if (!mitLinien) return;
    const int count[2][3] = {{3, 0, 2}, {1, 3, 0}};
    for (std::size_t s = 0; s < 2; ++s) {
      StandardLinienAnlegen(d, kLinien[s], place.scheme);
      auto rows = d.select(kLinien[s], {{"Schemaname", place.scheme}});
      for (; !rows.eof(); rows.moveNext()) {
        for (int p = 2; p <= 13; ++p) rows.set(p, ++wert_);
        rows.update();
      }
      for (int layer = 0; layer < 3; ++layer)
        for (int k = 0; k < count[s][layer]; ++k)
          d.insertInOrder(kAktionen[s], {place.scheme, layer, ++wert_, 0, ++wert_, 0,
                                         "2,1," + std::to_string(++wert_) + ",0,0,0"});
    }
  }

  Inhalt content(const SchemaOrt& place, int part) {
    auto d = db(place.file);
    const int layer = part % 3;
    Inhalt out;
    if (part / 3 == 1) {
      auto keys = d.select("tblTastatur", {{"Schemaname", place.scheme}});
      for (int p = 13 * layer + 1; !keys.eof() && p <= 13 * layer + 12; ++p)
        out.push_back(keys.get(p).toText());
      auto dpad = d.select("tblSteuerKreuz", {{"Schemaname", place.scheme}});
      for (int p = 4 * layer + 1; !dpad.eof() && p <= 4 * layer + 4; ++p)
        out.push_back(dpad.get(p).toText());
      return out;
    }
    auto rows = d.select(kLinien[stick(part)], {{"Schemaname", place.scheme}}, "Index");
    for (; !rows.eof(); rows.moveNext()) {
      std::string row = "Zeile " + rows.get(1).toText() + ":";
      for (int p = 4 * layer + 2; p <= 4 * layer + 5; ++p) row += " " + rows.get(p).toText();
      out.push_back(row);
    }
    Inhalt actions;
    auto a = d.select(kAktionen[stick(part)], {{"Schemaname", place.scheme}, {"Umschalt", layer}});
    for (; !a.eof(); a.moveNext()) {
      std::string row = "Aktion";
      for (int p = 2; p <= 6; ++p) row += " " + a.get(p).toText();
      actions.push_back(row);
    }
    std::sort(actions.begin(), actions.end());
    out.insert(out.end(), actions.begin(), actions.end());
    return out;
  }

  // Every part and layer of every scheme in both files.
  Abbild abbild() {
    Abbild out;
    for (const auto& place : schemata)
      for (int part = 0; part < kPartLayers; ++part)
        out[{place.file, place.scheme, part}] = content(place, part);
    return out;
  }

  // Every row of the scheme tables of a file, sorted; empty when the file is missing.
  std::vector<std::string> rows(const std::string& file) {
    std::vector<std::string> out;
    if (!fs::exists(file)) return out;
    auto d = db(file);
    for (const char* t : kTabellen)
      for (auto rows = d.select(t); !rows.eof(); rows.moveNext()) {
        std::string row = t;
        for (std::size_t p = 0; p < rows.columnNames().size(); ++p)
          row += "|" + rows.get(static_cast<int>(p)).toText();
        out.push_back(row);
      }
    std::sort(out.begin(), out.end());
    return out;
  }

  // Row 20's first line field of the layer: the layer-off mask for layer 0.
  std::int64_t zeile20(const SchemaOrt& place, int part) {
    return db(place.file)
        .select(kLinien[stick(part)], {{"Schemaname", place.scheme}, {"Index", 20}})
        .get(4 * (part % 3) + 2)
        .toInt();
  }

  void zeile20Setzen(const SchemaOrt& place, int part, int value) {
    auto d = db(place.file);
    auto row = d.select(kLinien[stick(part)], {{"Schemaname", place.scheme}, {"Index", 20}});
    row.set(4 * (part % 3) + 2, value);
    row.update();
  }

  void zeilenEntfernen(const SchemaOrt& place, int part, std::initializer_list<int> indices) {
    auto d = db(place.file);
    for (int index : indices)
      d.select(kLinien[stick(part)], {{"Schemaname", place.scheme}, {"Index", index}}).remove();
  }

  void schreibFehler(const std::string& file, const std::string& table, const std::string& op) {
    auto d = db(file);
    schreibFehlerEinbauen(d, table, op);
  }

  tests::TempFolder temp{"tolvani-parts"};
  const std::string eins = (temp.path() / "eins.qmb").string();
  const std::string zwei = (temp.path() / "zwei.qmb").string();
  // The same file as eins, spelled otherwise.
  const std::string einsAnders = (temp.path() / "." / "eins.qmb").string();
  const SchemaOrt flug1{eins, "Flug"}, renn1{eins, "Renn"}, flug2{zwei, "Flug"}, zug2{zwei, "Zug"};
  std::vector<SchemaOrt> schemata{flug1, renn1, flug2, zug2};
  platform::fakes::ScriptedDialogs dialogs;

 private:
  int wert_ = 100;
};

TEST_F(SchemeParts, ExchangeSwapsTheTwoPartsAndNothingElseAndTwiceGivesAllBack) {
  const struct {
    const char* fall;
    SchemaOrt source;
    int part;
    SchemaOrt target;
    int zielTeil;
  } faelle[] = {
      {"Tasten Standart und Umschalt 1 eines Schemas", flug1, 3, flug1, 4},
      {"Tasten über zwei Dateien", flug1, 3, zug2, 5},
      {"linker und rechter Stick, Ebene 0, ein Schema", flug1, 0, flug1, 6},
      {"linker Stick Ebenen 0 und 2 eines Schemas", flug1, 0, flug1, 2},
      {"ohne Aktionen gegen drei Aktionen", flug1, 1, renn1, 7},
      {"gleicher Name in zwei Dateien", flug1, 8, flug2, 0},
      {"eine Datei unter zwei Schreibweisen", flug1, 1, {einsAnders, "Renn"}, 6},
  };
  const Abbild before = abbild();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const auto a = std::make_tuple(eins, f.source.scheme, f.part);
    const auto b =
        std::make_tuple(f.target.file == zwei ? zwei : eins, f.target.scheme, f.zielTeil);
    Abbild expected = before;
    std::swap(expected[a], expected[b]);

    SchemaTeilTauschen(dialogs, f.source, f.part, f.target, angekreuzt({f.zielTeil}));
    EXPECT_EQ(abbild(), expected);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kFertig});
    EXPECT_EQ(dialogs.shown.at(0).icon, platform::Icon::None);
    EXPECT_EQ(dialogs.shown.at(0).title, "");

    SchemaTeilTauschen(dialogs, f.target, f.zielTeil, f.source, angekreuzt({f.part}));
    EXPECT_EQ(abbild(), before);
    dialogs.shown.clear();
  }
}

TEST_F(SchemeParts, ExchangeTakesTheLowestTickedTargetOfTheSameKind) {
  const std::vector<std::string> before = rows(eins);
  // No target, or one of the other kind: nothing happens, nothing is said.
  SchemaTeilTauschen(dialogs, flug1, 0, renn1, {});
  SchemaTeilTauschen(dialogs, flug1, 0, renn1, angekreuzt({4, 6}));
  SchemaTeilTauschen(dialogs, flug1, 3, renn1, angekreuzt({2, 4}));
  EXPECT_EQ(rows(eins), before);
  EXPECT_TRUE(dialogs.shown.empty());

  Abbild expected = abbild();
  std::swap(expected[{eins, "Flug", 0}], expected[{eins, "Renn", 7}]);
  SchemaTeilTauschen(dialogs, flug1, 0, renn1, angekreuzt({7, 8}));
  EXPECT_EQ(abbild(), expected);
}

TEST_F(SchemeParts, ExchangeWithItselfChangesNothing) {
  const struct {
    const char* fall;
    int part;
    SchemaOrt target;
  } faelle[] = {
      {"Stick", 7, flug1},
      {"Tasten", 4, flug1},
      {"Name in anderer Schreibung", 2, {eins, "FLUG"}},
      {"Pfad in anderer Schreibung", 5, {einsAnders, "Flug"}},
  };
  const std::vector<std::string> before = rows(eins);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    SchemaTeilTauschen(dialogs, flug1, f.part, f.target, angekreuzt({f.part}));
    EXPECT_EQ(rows(eins), before);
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
    TargetParts angekreuzt;
  } faelle[] = {
      {"links 0 nach rechts 1 und 2 in anderer Datei", flug1, 0, zug2, {7, 8}, angekreuzt({7, 8})},
      {"rechts nach links", renn1, 7, flug1, {0}, angekreuzt({0})},
      {"auf sich selbst und eine andere Ebene", flug1, 0, flug1, {0, 1}, angekreuzt({0, 1})},
      {"ohne Aktionen, gleicher Name in anderer Datei", flug1, 1, flug2, {2}, angekreuzt({2})},
      {"angekreuzte Tasten zählen nicht", renn1, 2, flug2, {6}, angekreuzt({3, 6})},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dateienAnlegen();
    Abbild expected = abbild();
    const Inhalt source = expected.at({eins, f.source.scheme, f.part});
    for (int k : f.targets) expected[{f.target.file, f.target.scheme, k}] = source;
    SchemaTeilKopieren(dialogs, f.source, f.part, f.target, f.angekreuzt);
    EXPECT_EQ(abbild(), expected);
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

TEST_F(SchemeParts, CopyOfAButtonPartOrWithoutAStickTargetChangesNothing) {
  const std::vector<std::string> before = rows(eins);
  SchemaTeilKopieren(dialogs, flug1, 3, renn1, angekreuzt({4, 5}));
  SchemaTeilKopieren(dialogs, flug1, 0, renn1, {});
  SchemaTeilKopieren(dialogs, flug1, 0, renn1, angekreuzt({3, 4, 5}));
  EXPECT_EQ(rows(eins), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeParts, DeleteEmptiesThePartAndLeavesTheOtherLayers) {
  const struct {
    const char* fall;
    int part;
    Answer answer;
    bool linienWeg;
  } faelle[] = {
      {"rechts Umschalt 1, Nein", 7, Answer::No, false},
      {"rechts Umschalt 1, Ja", 7, Answer::Yes, true},
      {"links Standart, Ja: auch die Maske in Zeile 20", 0, Answer::Yes, true},
      {"Tasten Umschalt 2", 5, Answer::Yes, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dateienAnlegen();
    Abbild expected = abbild();
    Inhalt& part = expected[{eins, "Flug", f.part}];
    if (f.part / 3 == 1) {
      part.assign(16, "10,0,0-0-0");
    } else {
      part.resize(20);  // the zone actions go
      if (f.linienWeg) part = mittelzone();
    }
    dialogs.answers = {f.answer};
    SchemaTeilLoeschen(dialogs, flug1, f.part);
    EXPECT_EQ(abbild(), expected);
    if (f.part / 3 == 1) {
      EXPECT_TRUE(dialogs.shown.empty());
    } else {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].text, kFrage);
      EXPECT_EQ(dialogs.shown[0].title, "");
      EXPECT_EQ(dialogs.shown[0].buttons, platform::Buttons::YesNo);
      EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::None);
    }
  }
}

TEST_F(SchemeParts, Row20TheLayerOffMaskMovesWithLayer0) {
  zeile20Setzen(flug1, 0, 5);
  zeile20Setzen(flug1, 1, 0);
  zeile20Setzen(renn1, 6, 2);

  SchemaTeilTauschen(dialogs, flug1, 0, flug1, angekreuzt({1}));
  EXPECT_EQ(zeile20(flug1, 0), 0);
  EXPECT_EQ(zeile20(flug1, 1), 5);
  SchemaTeilTauschen(dialogs, flug1, 1, renn1, angekreuzt({6}));
  EXPECT_EQ(zeile20(flug1, 1), 2);
  EXPECT_EQ(zeile20(renn1, 6), 5);

  SchemaTeilKopieren(dialogs, renn1, 6, flug2, angekreuzt({0, 8}));
  EXPECT_EQ(zeile20(flug2, 0), 5);
  EXPECT_EQ(zeile20(flug2, 8), 5);

  dialogs.answers = {Answer::Yes, Answer::Yes};
  SchemaTeilLoeschen(dialogs, renn1, 7);
  EXPECT_EQ(zeile20(renn1, 6), 5);
  SchemaTeilLoeschen(dialogs, renn1, 6);
  EXPECT_EQ(zeile20(renn1, 6), 0);
}

TEST_F(SchemeParts, RowsPairByIndexAndMissingRowsStayMissing) {
  zeilenEntfernen(flug1, 0, {3, 20});
  const Inhalt flug = content(flug1, 0);
  const Inhalt renn = content(renn1, 0);
  ASSERT_EQ(flug.size(), 18u + 3u);  // 18 rows, 3 zone actions

  SchemaTeilTauschen(dialogs, flug1, 0, renn1, angekreuzt({0}));
  const Inhalt flugNach = content(flug1, 0);
  const Inhalt rennNach = content(renn1, 0);
  ASSERT_EQ(flugNach.size(), 18u + 3u);
  // Row 2 and row 4 change places with the rows of the same Index; Renn's rows 3 and 20,
  // which Flug lacks, stay.
  EXPECT_EQ(flugNach[1], renn[1]);
  EXPECT_EQ(flugNach[2], renn[3]);
  EXPECT_EQ(rennNach[3], flug[2]);
  EXPECT_EQ(rennNach[2], renn[2]);
  EXPECT_EQ(rennNach[19], renn[19]);
  EXPECT_EQ(std::vector<std::string>(flugNach.begin() + 18, flugNach.end()),
            std::vector<std::string>(renn.begin() + 20, renn.end()));

  dialogs.shown.clear();
  SchemaTeilKopieren(dialogs, renn1, 1, flug1, angekreuzt({0}));
  const Inhalt kopiert = content(flug1, 0);
  const Inhalt source = content(renn1, 1);
  ASSERT_EQ(kopiert.size(), 18u);    // Renn's layer 1 has no zone actions
  EXPECT_EQ(kopiert[2], source[3]);  // row 4
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeParts, AButtonTableWithoutTheSchemesRowIsPassedOver) {
  {
    auto d = db(zwei);
    d.select("tblSteuerKreuz", {{"Schemaname", "Flug"}}).remove();
  }
  const Inhalt flug = content(flug1, 3);
  const Inhalt ohneKreuz = content(flug2, 4);
  ASSERT_EQ(ohneKreuz.size(), 12u);

  SchemaTeilTauschen(dialogs, flug1, 3, flug2, angekreuzt({4}));
  Inhalt expected(ohneKreuz);
  expected.insert(expected.end(), flug.begin() + 12, flug.end());
  EXPECT_EQ(content(flug1, 3), expected);
  EXPECT_EQ(content(flug2, 4), Inhalt(flug.begin(), flug.begin() + 12));
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kFertig});

  SchemaTeilLoeschen(dialogs, flug2, 4);
  EXPECT_EQ(content(flug2, 4), Inhalt(12, "10,0,0-0-0"));
  EXPECT_EQ(rows(zwei).size(), rows(eins).size() - 1);  // no d-pad row was added
}

TEST_F(SchemeParts, AWrittenSchemeWithoutLineRowsGetsTheRowsOfANewScheme) {
  const SchemaOrt neu2{zwei, "Neu"};
  createScheme(neu2, false);
  schemata.push_back(neu2);
  const Abbild before = abbild();
  ASSERT_TRUE(before.at({zwei, "Neu", 7}).empty());

  // As a source it has the lines of a new scheme, and it is not written.
  SchemaTeilKopieren(dialogs, neu2, 0, flug2, angekreuzt({1}));
  Abbild expected = before;
  expected[{zwei, "Flug", 1}] = mittelzone();
  EXPECT_EQ(abbild(), expected);

  SchemaTeilKopieren(dialogs, flug1, 0, neu2, angekreuzt({7}));
  expected[{zwei, "Neu", 7}] = before.at({eins, "Flug", 0});
  expected[{zwei, "Neu", 6}] = expected[{zwei, "Neu", 8}] = mittelzone();
  EXPECT_EQ(abbild(), expected);

  // The exchange gives it the rows of the left stick too; Flug's layer 2 gets the bare
  // centre field of the new rows.
  SchemaTeilTauschen(dialogs, neu2, 0, flug1, angekreuzt({2}));
  expected[{zwei, "Neu", 0}] = before.at({eins, "Flug", 2});
  expected[{eins, "Flug", 2}] = expected[{zwei, "Neu", 1}] = expected[{zwei, "Neu", 2}] =
      mittelzone();
  EXPECT_EQ(abbild(), expected);
}

TEST_F(SchemeParts, AMissingFileIsReportedNeverCreatedAndNothingChanges) {
  const std::string missing = (temp.path() / "fehlt.qmb").string();
  const SchemaOrt weg{missing, "Flug"};
  const struct {
    const char* fall;
    std::function<void()> op;
    const char* operation;
  } faelle[] = {
      {"Löschen", [&] { SchemaTeilLoeschen(dialogs, weg, 0); },
       "Der Teil konnte nicht gelöscht werden"},
      {"Kopieren aus", [&] { SchemaTeilKopieren(dialogs, weg, 0, flug1, angekreuzt({1})); },
       "Der Teil konnte nicht kopiert werden"},
      {"Kopieren nach", [&] { SchemaTeilKopieren(dialogs, flug1, 0, weg, angekreuzt({1})); },
       "Der Teil konnte nicht kopiert werden"},
      {"Tauschen aus", [&] { SchemaTeilTauschen(dialogs, weg, 3, flug1, angekreuzt({4})); },
       "Die Teile konnten nicht getauscht werden"},
      {"Tauschen mit", [&] { SchemaTeilTauschen(dialogs, flug1, 3, weg, angekreuzt({4})); },
       "Die Teile konnten nicht getauscht werden"},
  };
  const std::vector<std::string> before = rows(eins);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    f.op();
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(rows(eins), before);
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
    auto d = db(zwei);
    StandardLinienAnlegen(d, "tblStick", "NurLinks");
  }
  const SchemaOrt gibtsNicht{zwei, "Gibtsnicht"};
  const SchemaOrt nurLinks{zwei, "NurLinks"};
  const struct {
    const char* fall;
    std::function<void()> op;
    SchemaOrt missing;
  } faelle[] = {
      {"Löschen", [&] { SchemaTeilLoeschen(dialogs, gibtsNicht, 7); }, gibtsNicht},
      {"Kopieren aus", [&] { SchemaTeilKopieren(dialogs, gibtsNicht, 0, flug1, angekreuzt({1})); },
       gibtsNicht},
      {"Kopieren nach", [&] { SchemaTeilKopieren(dialogs, flug1, 0, gibtsNicht, angekreuzt({1})); },
       gibtsNicht},
      {"Kopieren nach dem Stick ohne Zeilen",
       [&] {
         SchemaTeilKopieren(dialogs, flug1, 0, nurLinks, angekreuzt({0, 6}));
       },
       nurLinks},
      {"Tauschen aus", [&] { SchemaTeilTauschen(dialogs, gibtsNicht, 1, flug1, angekreuzt({2})); },
       gibtsNicht},
      {"Tauschen mit", [&] { SchemaTeilTauschen(dialogs, flug1, 6, gibtsNicht, angekreuzt({7})); },
       gibtsNicht},
      {"Tasten tauschen mit",
       [&] { SchemaTeilTauschen(dialogs, flug1, 3, nurLinks, angekreuzt({3})); }, nurLinks},
  };
  const std::vector<std::string> vorher1 = rows(eins);
  const std::vector<std::string> vorher2 = rows(zwei);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dialogs.shown.clear();
    f.op();
    EXPECT_EQ(rows(eins), vorher1);
    EXPECT_EQ(rows(zwei), vorher2);
    EXPECT_EQ(
        dialogs.texts(),
        std::vector<std::string>{"Das Schema „" + f.missing.scheme + "“ gibt es in der Datenbank " +
                                 f.missing.file + " nicht.\r\nEs wurde nichts geändert."});
  }

  // For its left stick the scheme is there: the copy goes ahead.
  dialogs.shown.clear();
  SchemaTeilKopieren(dialogs, flug1, 0, nurLinks, angekreuzt({1}));
  EXPECT_EQ(content(nurLinks, 1), content(flug1, 0));
  EXPECT_TRUE(dialogs.shown.empty());
}

// A name equal to a scheme's but for letter case, umlauts included, is that scheme: each
// operation works on its rows, under the spelling they are stored with.
TEST_F(SchemeParts, ANameInAnotherLetterCaseWorksOnTheSchemesOwnRows) {
  const SchemaOrt aerger{zwei, "Ärger"};
  createScheme(aerger);
  const Inhalt flugLinks = content(flug1, 0);
  const Inhalt flugTasten = content(flug1, 3);
  const Inhalt aergerTasten = content(aerger, 4);

  SchemaTeilKopieren(dialogs, flug1, 0, {zwei, "ärger"}, angekreuzt({1}));
  EXPECT_EQ(content(aerger, 1), flugLinks);
  SchemaTeilTauschen(dialogs, flug1, 3, {zwei, "ÄRGER"}, angekreuzt({4}));
  EXPECT_EQ(content(aerger, 4), flugTasten);
  EXPECT_EQ(content(flug1, 3), aergerTasten);
  const auto actions = [&] {
    const Inhalt layer2 = content(aerger, 2);
    return std::count_if(layer2.begin(), layer2.end(), [](const std::string& z) { return z.starts_with("Aktion"); });
  };
  ASSERT_EQ(actions(), 2);
  dialogs.answers = {Answer::No};
  SchemaTeilLoeschen(dialogs, {zwei, "ärger"}, 2);
  EXPECT_EQ(actions(), 0);

  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kFertig, kFrage}));
  for (const std::string& row : rows(zwei))
    EXPECT_EQ(row.find("ärger"), std::string::npos) << row;
}

TEST_F(SchemeParts, AFailureHalfwayWritesNothingInEitherFile) {
  const struct {
    const char* fall;
    std::string file;
    const char* table;
    const char* op;
    std::function<void()> run;
  } faelle[] = {
      {"Stick tauschen, zweite Datei", zwei, "tblStickAktionR", "INSERT",
       [&] { SchemaTeilTauschen(dialogs, flug1, 0, zug2, angekreuzt({6})); }},
      {"Tasten tauschen, zweite Datei", zwei, "tblSteuerKreuz", "UPDATE",
       [&] { SchemaTeilTauschen(dialogs, flug1, 4, zug2, angekreuzt({5})); }},
      {"Stick tauschen, eine Datei", eins, "tblStickAktion", "INSERT",
       [&] { SchemaTeilTauschen(dialogs, flug1, 6, renn1, angekreuzt({2})); }},
      {"Kopieren, zweites Ziel", zwei, "tblStickAktionR", "INSERT",
       [&] {
         SchemaTeilKopieren(dialogs, flug1, 0, zug2, angekreuzt({1, 6}));
       }},
      {"Löschen mit Ja", eins, "tblStickR", "UPDATE",
       [&] { SchemaTeilLoeschen(dialogs, flug1, 7); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dateienAnlegen();
    schreibFehler(f.file, f.table, f.op);
    const std::vector<std::string> vorher1 = rows(eins);
    const std::vector<std::string> vorher2 = rows(zwei);
    f.run();
    EXPECT_EQ(rows(eins), vorher1);
    EXPECT_EQ(rows(zwei), vorher2);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().icon, platform::Icon::Critical);
    EXPECT_NE(dialogs.shown.back().text.find("Datenträger voll"), std::string::npos);
    for (const auto& s : dialogs.shown) EXPECT_NE(s.text, kFertig);
  }
}

// Another program reads one of the two files in a transaction of its own, and its read
// lock keeps that file from being written. The exchange writes both files in one
// transaction, so it is refused as a whole, however far its writing got.
struct Leser {
  const char* name;
  bool quelleGelesen;  // else the target file
  int part;
  int target;
};

class SchemePartsWhileRead : public SchemeParts, public ::testing::WithParamInterface<Leser> {
 protected:
  static std::string bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(temp.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_P(SchemePartsWhileRead, AnExchangeThatAReaderRefusesLeavesBothFilesByteForByte) {
  const Leser& l = GetParam();
  const std::string vorher1 = bytes(eins);
  const std::string vorher2 = bytes(zwei);
  {
    Database leser = db(l.quelleGelesen ? eins : zwei);
    leser.execute("BEGIN; SELECT count(*) FROM tblTastatur;");
    SchemaTeilTauschen(dialogs, flug1, l.part, zug2, angekreuzt({l.target}));
    leser.execute("COMMIT");
  }
  EXPECT_EQ(dialogs.texts(),
            std::vector<std::string>{std::string("Die Teile konnten nicht getauscht werden; es "
                                                 "wurde nichts geändert.\r\n") +
                                     std::string(platform::faultSentence(platform::FileFault::Busy)) +
                                     "\r\ndatabase is locked"});
  EXPECT_TRUE(bytes(eins) == vorher1) << "the source file changed";
  EXPECT_TRUE(bytes(zwei) == vorher2) << "the target file changed";
  EXPECT_EQ(files(), (std::vector<std::string>{"eins.qmb", "zwei.qmb"})) << "a journal stayed";

  // Once the reader is done, the same exchange goes through in both files.
  dialogs.shown.clear();
  const Inhalt source = content(flug1, l.part);
  SchemaTeilTauschen(dialogs, flug1, l.part, zug2, angekreuzt({l.target}));
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kFertig});
  EXPECT_EQ(content(zug2, l.target), source);
}

INSTANTIATE_TEST_SUITE_P(, SchemePartsWhileRead,
                         ::testing::Values(Leser{"StickQuelleGelesen", true, 0, 6},
                                           Leser{"StickZielGelesen", false, 0, 6},
                                           Leser{"TastenQuelleGelesen", true, 3, 5},
                                           Leser{"TastenZielGelesen", false, 3, 5}),
                         [](const ::testing::TestParamInfo<Leser>& p) { return p.param.name; });

}  // namespace
}  // namespace tolvani::store
