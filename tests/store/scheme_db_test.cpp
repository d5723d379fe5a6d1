/*
 * Tests the scheme store: listing scheme names and program paths, creating a scheme with
 * SchemaSpeichern, finding the stored spelling of a typed name, and deleting a scheme's rows
 * across the eight scheme tables together with its pictures. Creation writes one row each into
 * tblTastatur and tblSteuerKreuz and asks before touching an existing name. Deletion asks first in
 * SchemaLoeschenFragen and does not ask in SchemaLoeschen. The fixture's dialogs record each
 * message and supply scripted answers from dialogs.answers, and every test works on the fixture
 * database and picture folder.
 */
#include "store/scheme_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "store_fixture.h"

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using Strings = std::vector<std::string>;

// Every table a scheme deletion must clear of the scheme's rows.
const char* const kSchemeTables[] = {"tblTastatur",    "tblSteuerKreuz",  "tblStick", "tblStickR",
                                     "tblStickAktion", "tblStickAktionR", "Sensible", "SensibleR"};

class SchemeDbTest : public StoreFixture {
 protected:
  std::size_t rows(const char* table, const std::string& name) {
    return db().select(table, {{"Schemaname", name}}).count();
  }

  // A scheme with rows in every scheme table (two in the multi-row ones).
  void fullScheme(const std::string& name) {
    ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, name}, "/usr/bin/spiel"));
    auto d = db();
    for (const char* t : {"tblStick", "tblStickR"})
      for (int i = 1; i <= 2; ++i) d.insert(t, {{"Schemaname", name}, {"Index", i}});
    for (const char* t : {"tblStickAktion", "tblStickAktionR"})
      for (int layer = 0; layer < 2; ++layer)
        d.insert(t, {{"Schemaname", name}, {"Umschalt", layer}, {"Aktion", "4"}});
    d.insert("Sensible", {{"Schemaname", name}});
    d.insert("SensibleR", {{"Schemaname", name}});
  }

  fs::path picture(const std::string& name) { return fs::path(state.BilderPfad) / name; }
  void makePicture(const fs::path& p) {
    fs::create_directories(p.parent_path());
    // Any content will do; only the file's existence is checked.
    std::ofstream(p) << "BM";
  }
};

// Reading replaces whatever the lists held, and even an empty table yields one empty trailing
// entry.
TEST_F(SchemeDbTest, EmptyTableListsOneEmptyEntry) {
  Strings names{"alt"}, paths{"alt", "alt"};
  SchemaListeLesen(dialogs, state.DatenbankPfad, names, paths);
  EXPECT_EQ(names, Strings{""});
  EXPECT_EQ(paths, Strings{""});
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeDbTest, NewSchemesAreListedInTheirOrderWithTheirPaths) {
  EXPECT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, "/opt/flug/start"));
  EXPECT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "O'Neil's"}, ""));
  EXPECT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Auto"}, "C:\\Spiele\\auto.exe"));
  EXPECT_TRUE(dialogs.shown.empty());
  Strings names, paths;
  SchemaListeLesen(dialogs, state.DatenbankPfad, names, paths);
  // Names come in creation order, followed by one empty entry, and the paths line up with them.
  EXPECT_EQ(names, (Strings{"Flug", "O'Neil's", "Auto", ""}));
  EXPECT_EQ(paths, (Strings{"/opt/flug/start", "", "C:\\Spiele\\auto.exe", ""}));
  // An empty program path is stored as NULL.
  EXPECT_TRUE(
      db().select("tblTastatur", {{"Schemaname", "O'Neil's"}}).get("Programmpfad").isNull());
  for (const char* t : {"tblTastatur", "tblSteuerKreuz"}) EXPECT_EQ(rows(t, "O'Neil's"), 1u) << t;
  // Creation writes no rows into the stick or filter tables.
  for (const char* t : {"tblStick", "tblStickAktion", "Sensible"}) EXPECT_EQ(rows(t, "Flug"), 0u);
}

TEST_F(SchemeDbTest, AnExistingNameAsksAndNeverCountsAsCreated) {
  struct Case {
    Answer answer;
    const char* stored;
    const char* name;  // a name that differs only in letter case, umlauts too, is the same scheme
    const char* path;
    const char* storedPath;
  };
  // With Yes the path is replaced, and an empty new path is stored as a single space; with No the
  // old path stays.
  const Case cases[] = {
      {Answer::Yes, "Flug", "Flug", "/neu", "/neu"},
      {Answer::Yes, "Flug", "Flug", "", " "},
      {Answer::No, "Flug", "Flug", "/neu", "/alt"},
      {Answer::Yes, "Flug", "FLUG", "/neu", "/neu"},
      {Answer::Yes, "Rallye Süd", "RALLYE SÜD", "/neu", "/neu"},
      {Answer::No, "Ärger", "ärger", "/neu", "/alt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.storedPath);
    auto d = db();
    // Emptying both tables before each case leaves exactly one stored scheme.
    d.execute("DELETE FROM tblTastatur; DELETE FROM tblSteuerKreuz;");
    ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, c.stored}, "/alt"));
    dialogs.shown.clear();
    dialogs.answers = {c.answer};
    std::string storedName;
    // The call returns false even after Yes, and storedName receives the spelling already stored,
    // not the typed one.
    EXPECT_FALSE(SchemaSpeichern(dialogs, {state.DatenbankPfad, c.name}, c.path, &storedName));
    EXPECT_EQ(storedName, c.stored);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Dieses Schema gibt es schon\r\nMöchten Sie das Schema ändern");
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
    for (const char* t : {"tblTastatur", "tblSteuerKreuz"}) {
      EXPECT_EQ(d.select(t).count(), 1u) << t;
      EXPECT_EQ(rows(t, c.stored), 1u) << t;
    }
    EXPECT_EQ(d.select("tblTastatur").get("Programmpfad").toText(), c.storedPath);
  }
}

// The name a scheme is stored under, for what the user types: letter case counts for nothing,
// in umlauts and the other Latin-1 letters too; everything else does. Whether a scheme is
// stored follows the same rule, asked with a word to the user or without.
TEST_F(SchemeDbTest, ATypedNameFindsTheNameItsSchemeIsStoredUnder) {
  // Öl and öl: two spellings of one name, as an older file may hold them.
  for (const char* name : {"Rallye Süd", "Straße", "Öl", "öl", "Été"})
    db().insert("tblTastatur", {{"Schemaname", name}});
  // ß is not matched by SS. When two stored spellings both match, as Öl and öl do for ÖL, Öl is
  // expected, while the exact spelling öl finds itself. A trailing space, u in place of ü, or an
  // empty name finds nothing.
  const struct {
    const char* typed;
    std::optional<std::string> stored;
  } cases[] = {
      {"Rallye Süd", "Rallye Süd"}, {"rallye süd", "Rallye Süd"}, {"RALLYE SÜD", "Rallye Süd"},
      {"straße", "Straße"},         {"STRASSE", std::nullopt},    {"öl", "öl"},
      {"ÖL", "Öl"},                 {"ÉTÉ", "Été"},              {"Rallye Süd ", std::nullopt},
      {"Rallye Sud", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    bool listRead = false;
    // listRead reports whether the name list could be read at all, apart from whether the name was
    // found.
    EXPECT_EQ(storedSchemeName(dialogs, {state.DatenbankPfad, c.typed}, &listRead), c.stored);
    EXPECT_TRUE(listRead);
    EXPECT_EQ(schemeStored({state.DatenbankPfad, c.typed}), c.stored.has_value());
    EXPECT_TRUE(dialogs.shown.empty());
    // The variant with a text reports a missing scheme as schemeMissing(typed), a newline and that
    // text, and says nothing when the scheme is found.
    EXPECT_EQ(schemeStored(dialogs, {state.DatenbankPfad, c.typed}, "Nichts geschah."), c.stored.has_value());
    EXPECT_EQ(dialogs.texts(), c.stored ? std::vector<std::string>{}
                                        : std::vector<std::string>{schemeMissing(c.typed) + "\nNichts geschah."});
    dialogs.shown.clear();
  }

  // With tblTastatur gone the list cannot be read: no name, listRead false, and one critical
  // message.
  withUnusableDatabase("DROP TABLE tblTastatur", [&] {
    bool listRead = true;
    EXPECT_EQ(storedSchemeName(dialogs, {state.DatenbankPfad, "Straße"}, &listRead), std::nullopt);
    EXPECT_FALSE(listRead);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
  });
}

TEST_F(SchemeDbTest, AHalfPresentSchemeIsCompleted) {
  // Only the d-pad row left over: the scheme is created and counts as new.
  db().insert("tblSteuerKreuz", {{"Schemaname", "Flug"}, {"KreuzOben", "1,65,0-0-0"}});
  // Returns true because the main row was missing, even though a d-pad row existed.
  EXPECT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, ""));
  EXPECT_EQ(rows("tblTastatur", "Flug"), 1u);
  EXPECT_EQ(rows("tblSteuerKreuz", "Flug"), 1u);
  // Only the main row: the d-pad row is added, the name still exists.
  db().execute("DELETE FROM tblSteuerKreuz");
  // Returns false because the main row exists, yet the missing d-pad row is still added.
  EXPECT_FALSE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, ""));
  EXPECT_EQ(rows("tblSteuerKreuz", "Flug"), 1u);
}

TEST_F(SchemeDbTest, AFailedCreationIsReportedAndLeavesNoHalfScheme) {
  db().execute("DROP TABLE tblSteuerKreuz");
  // The d-pad insert fails, and the main row is not left behind.
  EXPECT_FALSE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, "/x"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
  EXPECT_EQ(rows("tblTastatur", "Flug"), 0u);
}

TEST_F(SchemeDbTest, AFailedCompletionOfAnExistingNameKeepsItsPath) {
  ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, "/alt"));
  db().execute("DELETE FROM tblSteuerKreuz");
  writeFault("tblSteuerKreuz", "INSERT");
  dialogs.answers = {Answer::Yes};
  EXPECT_FALSE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, "/neu"));
  // The first message is the overwrite question, the second the critical error; the path update is
  // undone along with the failed insert.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].icon, Icon::Critical);
  EXPECT_EQ(db().select("tblTastatur").get("Programmpfad").toText(), "/alt");
}

TEST_F(SchemeDbTest, AMissingDatabaseIsReportedByEveryOperation) {
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  scheme = "Flug";
  makePicture(picture("Flug0L.bmp"));
  // The lists are reset to one empty entry even when the database is missing.
  Strings names{"alt"}, paths{"alt"};
  SchemaListeLesen(dialogs, state.DatenbankPfad, names, paths);
  EXPECT_EQ(names, Strings{""});
  EXPECT_EQ(paths, Strings{""});
  EXPECT_FALSE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, ""));
  // Confirmed, but nothing was deleted: the caller must keep the axis record.
  EXPECT_FALSE(SchemaLoeschenFragen(store, place()));
  // List, creation and the deletion (after its question) each report once.
  ASSERT_EQ(dialogs.shown.size(), 4u);
  // Message 2 is the deletion question, answered by default since no answer is scripted.
  for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(dialogs.shown[i].icon, Icon::Critical) << i;
  // No operation creates the missing database file, and the picture survives because no rows were
  // deleted.
  EXPECT_FALSE(fs::exists(state.DatenbankPfad));
  EXPECT_TRUE(fs::exists(picture("Flug0L.bmp")));
}

TEST_F(SchemeDbTest, DeletingRemovesEveryRowAndPictureOfTheSchemeOnly) {
  fullScheme("O'Neil");
  fullScheme("O'Neil2");
  // The scheme's pictures are its name, one digit, L or R and .bmp, in any letter case; a
  // different letter, two digits, no suffix or another name is kept.
  const Strings mine{"O'Neil0L.bmp", "o'neil0r.BMP", "O'NEIL2L.BMP", "O'Neil2R.bmp"};
  const Strings others{"O'Neil1X.bmp", "O'Neil20L.bmp", "O'Neil.bmp", "Joy2.bmp"};
  for (const auto& p : mine) makePicture(picture(p));
  for (const auto& p : others) makePicture(picture(p));
  scheme = "O'Neil";
  dialogs.shown.clear();

  // With no scripted answer the question counts as confirmed.
  EXPECT_TRUE(SchemaLoeschenFragen(store, place()));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Möchten Sie das Schema wirklich löschen?");
  EXPECT_EQ(dialogs.shown[0].title, "Löschvorgang");
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
  for (const char* t : kSchemeTables) {
    EXPECT_EQ(rows(t, "O'Neil"), 0u) << t;
    // The scheme whose name merely extends this one keeps all its rows.
    EXPECT_NE(rows(t, "O'Neil2"), 0u) << t;
  }
  for (const auto& p : mine) EXPECT_FALSE(fs::exists(picture(p))) << p;
  for (const auto& p : others) EXPECT_TRUE(fs::exists(picture(p))) << p;
}

TEST_F(SchemeDbTest, AnsweringNoDeletesNothing) {
  fullScheme("Flug");
  makePicture(picture("Flug0L.bmp"));
  scheme = "Flug";
  dialogs.answers = {Answer::No};
  // Answering No returns false, and no row or picture is touched.
  EXPECT_FALSE(SchemaLoeschenFragen(store, place()));
  for (const char* t : kSchemeTables) EXPECT_NE(rows(t, "Flug"), 0u) << t;
  EXPECT_TRUE(fs::exists(picture("Flug0L.bmp")));
}

TEST_F(SchemeDbTest, MissingPartsAreReportedInTableOrderAndTheRestGoes) {
  struct Case {
    const char* name;
    bool zoneActions;
    bool mainRows;
    Strings messages;
  };
  // Each message names a part that had no rows, in table order, and every one is a plain Ok box
  // without a title; the SensibleR row missing from OhneZonen gives no message.
  const Case cases[] = {
      {"OhneZonen",
       false,
       true,
       {"Es gibt kein Stickschema (Links)", "Es gibt kein Stickschema (Rechts)"}},
      {"Weg",
       false,
       false,
       {"Es gibt kein Tastaturschema", "Es gibt kein Schema", "Es gibt kein Stickschema (Links)",
        "Es gibt kein Stickschema (Rechts)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mainRows) {
      ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, c.name}, ""));
      db().insert("Sensible", {{"Schemaname", c.name}});
    }
    // The picture is deleted even though parts were missing, and the call still returns true.
    makePicture(picture(std::string(c.name) + "2R.bmp"));
    scheme = c.name;
    dialogs.shown.clear();
    EXPECT_TRUE(SchemaLoeschen(store, place()));
    EXPECT_EQ(dialogs.texts(), c.messages);
    for (const auto& shown : dialogs.shown) {
      EXPECT_EQ(shown.title, "");
      EXPECT_EQ(shown.buttons, Buttons::Ok);
    }
    for (const char* t : kSchemeTables) EXPECT_EQ(rows(t, c.name), 0u) << t;
    EXPECT_FALSE(fs::exists(picture(std::string(c.name) + "2R.bmp")));
  }
}

TEST_F(SchemeDbTest, AFailedDeletionKeepsTheWholeSchemeAndItsPictures) {
  fullScheme("Flug");
  makePicture(picture("Flug0L.bmp"));
  // Without SensibleR the deletion fails; the remaining tables keep their rows, so all the row
  // deletions stand or fall together, and the pictures are kept as well.
  db().execute("DROP TABLE SensibleR");
  scheme = "Flug";
  dialogs.shown.clear();
  EXPECT_FALSE(SchemaLoeschen(store, place()));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "Sensible"})
    EXPECT_NE(rows(t, "Flug"), 0u) << t;
  EXPECT_TRUE(fs::exists(picture("Flug0L.bmp")));
}

TEST_F(SchemeDbTest, PictureDeletionStaysInsideThePictureFolder) {
  // Files that an unsafe scheme name would reach from the picture folder.
  makePicture(dir / "Flug0L.bmp");
  makePicture(dir / "x" / "y0L.bmp");
  makePicture(picture("..0L.bmp"));
  // Names containing separators or "..", even the one reaching a file inside the picture folder,
  // delete nothing.
  for (const std::string name : {"../Flug", "..\\Flug", "..", "x/y"}) {
    scheme = name;
    SchemaBilderLoeschen(store, scheme);
  }
  EXPECT_TRUE(fs::exists(dir / "Flug0L.bmp"));
  EXPECT_TRUE(fs::exists(dir / "x" / "y0L.bmp"));
  EXPECT_TRUE(fs::exists(picture("..0L.bmp")));
  // Without a picture folder nothing is deleted from the current directory.
  state.BilderPfad.clear();
  scheme = "Flug";
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  // With an empty picture path, the current directory's matching picture must survive.
  SchemaBilderLoeschen(store, scheme);
  fs::current_path(previous);
  EXPECT_TRUE(fs::exists(dir / "Flug0L.bmp"));
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace tolvani::store
