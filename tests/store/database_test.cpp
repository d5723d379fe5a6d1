/*
 * Checks the scheme database's file handling: the tables and columns a fresh file gets, how
 * prepareDatabase creates, replaces or leaves a file, and how openDatabase and withDatabase report
 * failures. Each report is a dialog recorded by the fixture's fake dialogs or by ScriptedDialogs,
 * and the tests check its text, icon and title. Files are made in the fixture's folder, dir.
 * Several tests build their cause of failure for real with SQLite, through an in-memory database
 * saved to a file, a second connection, a journal or a page limit.
 */
#include "store/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/virtual_keys.h"
#include "store/database_schema.h"
#include "store/scheme_db.h"
#include "store_fixture.h"
#include "tests/support/read_only_file.h"

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;
using platform::DbError;
using platform::Icon;

using DatabaseTest = StoreFixture;

TEST_F(DatabaseTest, FreshDatabaseHasTheColumnsWhereReadersFindThem) {
  auto d = db();
  const auto keys = d.columns("tblTastatur");
  // There are 39 columns: Schemaname, then three blocks of 13 whose first 12 columns are
  // btn1..btn12, btn101..btn112 and btn1001..btn1012. The columns at positions 13 and 26 are not
  // checked here.
  ASSERT_EQ(keys.size(), 39u);
  EXPECT_EQ(keys[0], "Schemaname");
  for (int layer = 0; layer < 3; ++layer)
    for (int n = 0; n < 12; ++n)
      EXPECT_EQ(keys[static_cast<std::size_t>(13 * layer + 1 + n)],
                "btn" + std::to_string(n + 1 +
                                       (layer == 0   ? 0
                                        : layer == 1 ? 100
                                                     : 1000)));
  // The d-pad order Oben, Rechts, Unten, Links repeats for each layer, and this order decides
  // which entry row each column holds.
  const auto cross = d.columns("tblSteuerKreuz");
  EXPECT_EQ(cross, (std::vector<std::string>{"Schemaname", "KreuzOben", "KreuzRechts", "KreuzUnten",
                                             "KreuzLinks", "KreuzOben2", "KreuzRechts2",
                                             "KreuzUnten2", "KreuzLinks2", "KreuzOben3",
                                             "KreuzRechts3", "KreuzUnten3", "KreuzLinks3"}));
  EXPECT_EQ(d.columns("Sensible"),
            (std::vector<std::string>{"Schemaname", "FensterLY", "FensterLX", "MindestLY",
                                      "MindestLX", "ToleranzLY", "ToleranzLX", "Wiederholrate"}));
  EXPECT_EQ(d.columns("SensibleR"),
            (std::vector<std::string>{"Schemaname", "FensterRX", "FensterRY", "MindestRX",
                                      "MindestRY", "ToleranzRX", "ToleranzRY"}));
  for (const char* t : {"tblStick", "tblStickR"}) {
    const auto lines = d.columns(t);
    ASSERT_EQ(lines.size(), 14u) << t;
    EXPECT_EQ(lines[1], "Index");
    EXPECT_EQ(lines[2], "Links");
    EXPECT_EQ(lines[6], "Links2");
    EXPECT_EQ(lines[13], "Unten3");
  }
  for (const char* t : {"tblStickAktion", "tblStickAktionR"})
    EXPECT_EQ(d.columns(t), (std::vector<std::string>{"Schemaname", "Umschalt", "Links", "Rechts",
                                                      "Oben", "Unten", "Aktion"}));
  // A fresh file holds no scheme rows in any of these tables.
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR", "tblStickAktion",
                        "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(d.select(t).eof()) << t;
}

TEST_F(DatabaseTest, FreshDatabaseNamesEveryKey) {
  auto d = db();
  // Matching the count and then finding each key exactly once shows one row per virtual key and no
  // extra rows.
  EXPECT_EQ(d.select("tblKeyCode").count(), platform::virtualKeys().size());
  for (const auto& key : platform::virtualKeys()) {
    // Keyc holds the key code as decimal text.
    auto rs = d.select("tblKeyCode", {{"Keyc", std::to_string(key.vk)}});
    ASSERT_EQ(rs.count(), 1u) << key.vk;
    EXPECT_EQ(rs.get("Keye").toText(), key.name);
  }
}

TEST_F(DatabaseTest, PrepareCreatesAMissingFileOnceAndSaysSo) {
  state.DatenbankPfad = (dir / "Neu.qmb").string();
  EXPECT_TRUE(prepareDatabase(dialogs, state.DatenbankPfad));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Die Schemadatenbank " + state.DatenbankPfad +
                                       " wurde nicht gefunden und ist neu angelegt worden.");
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Information);
  // The row inserted here shows that the second prepareDatabase call keeps the file's contents.
  auto d = platform::Database::openExisting(state.DatenbankPfad);
  d.insert("tblTastatur", {{"Schemaname", "Flug"}});
  // A present file is left as it is.
  EXPECT_TRUE(prepareDatabase(dialogs, state.DatenbankPfad));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(d.select("tblTastatur").count(), 1u);
}

// Starts at the same moment in one folder (Tolvani on two displays) make one file between
// them: the start that made it says so, and every other goes on with it as one that found
// it, none saying that the file is there already.
TEST_F(DatabaseTest, PrepareGoesOnWithAFileThatAnotherStartMadeMeanwhile) {
  // Eight starts in each of ten rounds, each round with its own file, give the race more than one
  // chance to show.
  constexpr std::size_t kStarts = 8;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const std::string file = (dir / ("Zugleich" + std::to_string(round) + ".qmb")).string();
    std::vector<platform::fakes::ScriptedDialogs> said(kStarts);
    // int rather than bool, because std::vector<bool> packs elements into shared words and threads
    // writing their own elements could still collide.
    std::vector<int> ready(kStarts);
    {
      std::latch together(kStarts);
      // The jthreads join when this block ends, so ready and said are read only after every start
      // has returned.
      std::vector<std::jthread> starts;
      for (std::size_t i = 0; i < kStarts; ++i)
        starts.emplace_back([&, i] {
          // The latch releases all eight starts at once, so their prepareDatabase calls overlap.
          together.arrive_and_wait();
          ready[i] = prepareDatabase(said[i], file);
        });
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kStarts; ++i) {
      EXPECT_TRUE(ready[i]) << i;
      for (const auto& box : said[i].shown) texts.push_back(box.text);
    }
    // Across all eight starts exactly one box was shown, and it is the creation message.
    EXPECT_EQ(texts, std::vector<std::string>{"Die Schemadatenbank " + file +
                                              " wurde nicht gefunden und ist neu angelegt worden."});
    EXPECT_EQ(platform::Database::openExisting(file).select("tblKeyCode").count(),
              platform::virtualKeys().size());
  }
}

// What a start cut short may leave, or another program made: no database to keep. The
// fresh file takes its place whole, and the user hears of it as of a missing file.
TEST_F(DatabaseTest, PrepareMakesAFreshFileInPlaceOfOneThatHoldsNoDatabase) {
  // The journal name is the file name with "-journal" added, where SQLite looks for a journal to
  // roll back.
  const std::string file = (dir / "Neu.qmb").string();
  const std::string journal = file + "-journal";
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"0 bytes", [&] { std::ofstream{file}; }},
      {"a database without a table",
       [&] {
         auto d = platform::Database::createInMemory();
         d.execute("CREATE TABLE \"weg\" (\"a\"); INSERT INTO \"weg\" VALUES (1); DROP TABLE \"weg\";");
         d.saveAsNewFile(file);
         ASSERT_GT(fs::file_size(file), 0u);
       }},
      {"the journal of a file that is gone",
       [&] {
         // A write in progress on another file: its journal, caught before the commit.
         const std::string otherFile = (dir / "Andere.qmb").string();
         {
           auto d = platform::Database::createInMemory();
           d.execute("CREATE TABLE \"x\" (\"a\"); INSERT INTO \"x\" VALUES (1);");
           d.saveAsNewFile(otherFile);
         }
         auto d = platform::Database::openExisting(otherFile);
         // Unsynced, a journal counts from its first write, as one that a crash in the
         // middle of a commit leaves.
         d.execute("PRAGMA synchronous = OFF; BEGIN; DELETE FROM \"x\";");
         // The journal is copied while the transaction is still open; the rollback and the removal
         // then leave it beside a file path with no database of its own.
         fs::copy_file(otherFile + "-journal", journal);
         d.execute("ROLLBACK");
         fs::remove(otherFile);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with neither file nor journal present and no recorded dialogs, so one
    // case's leftovers cannot satisfy the next case.
    fs::remove(file);
    fs::remove(journal);
    dialogs.shown.clear();
    c.make();
    EXPECT_TRUE(prepareDatabase(dialogs, file));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Die Schemadatenbank " + file + " wurde nicht gefunden und ist neu angelegt worden.");
    auto d = platform::Database::openExisting(file);
    // Nine tables: the eight checked for columns above plus tblKeyCode.
    EXPECT_EQ(d.select("sqlite_master", {{"type", "table"}}).count(), 9u);
    EXPECT_EQ(d.select("tblKeyCode").count(), platform::virtualKeys().size());
    EXPECT_NO_THROW(d.insert("tblTastatur", {{"Schemaname", "Flug"}}));
    // The stray journal is gone, so it cannot later be applied to the fresh file.
    EXPECT_FALSE(fs::exists(journal));
  }
}

// A database with tables of its own is someone else's: refused by every operation, never replaced.
TEST_F(DatabaseTest, PrepareLeavesAnotherDatabaseAsItIs) {
  state.DatenbankPfad = (dir / "Fremd.qmb").string();
  {
    auto d = platform::Database::createInMemory();
    d.execute("CREATE TABLE \"fremd\" (\"a\");");
    d.saveAsNewFile(state.DatenbankPfad);
  }
  // A database that has tables is accepted without a dialog, and the report only comes when an
  // operation needs tblTastatur.
  EXPECT_TRUE(prepareDatabase(dialogs, state.DatenbankPfad));
  EXPECT_TRUE(dialogs.shown.empty());
  std::vector<std::string> names;
  std::vector<std::string> paths;
  SchemaListeLesen(dialogs, state.DatenbankPfad, names, paths);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("no such table: tblTastatur"), std::string::npos)
      << dialogs.shown[0].text;
  auto d = platform::Database::openExisting(state.DatenbankPfad);
  // The file still holds only its own single table, so nothing was added to it.
  EXPECT_EQ(d.select("sqlite_master", {{"type", "table"}}).count(), 1u);
}

TEST_F(DatabaseTest, PrepareNeverAltersAFileThatIsNoDatabase) {
  state.DatenbankPfad = (dir / "Text.qmb").string();
  std::ofstream(state.DatenbankPfad) << "kein Inhalt";
  // Text that is not a database is left untouched and not reported, unlike an empty file, which is
  // replaced.
  EXPECT_TRUE(prepareDatabase(dialogs, state.DatenbankPfad));
  EXPECT_TRUE(dialogs.shown.empty());
  std::ifstream in(state.DatenbankPfad);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kein Inhalt");
}

TEST_F(DatabaseTest, PrepareReportsAFileThatCannotBeMade) {
  state.DatenbankPfad = (dir / "fehlt" / "Belegung.qmb").string();
  // The parent folder does not exist, so the file cannot be made; the failure is reported with a
  // critical icon and an empty title, and no file is left behind.
  EXPECT_FALSE(prepareDatabase(dialogs, state.DatenbankPfad));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
  EXPECT_EQ(dialogs.shown[0].title, "");
  EXPECT_FALSE(fs::exists(state.DatenbankPfad));
}

TEST_F(DatabaseTest, OpenReportsWhatCannotBeOpenedAndCreatesNothing) {
  // The fixture's database opens without a dialog.
  EXPECT_TRUE(
      openDatabase(dialogs, "Die Probe konnte nicht gelesen werden", state.DatenbankPfad)
          .has_value());
  EXPECT_TRUE(dialogs.shown.empty());

  const std::string missing = (dir / "fehlt.qmb").string();
  const std::string text = (dir / "Text.qmb").string();
  std::ofstream(text) << "kein Inhalt";
  for (const std::string& path : {missing, text}) {
    state.DatenbankPfad = path;
    dialogs.shown.clear();
    EXPECT_FALSE(
        openDatabase(dialogs, "Die Probe konnte nicht gelesen werden", state.DatenbankPfad)
            .has_value())
        << path;
    ASSERT_EQ(dialogs.shown.size(), 1u) << path;
    EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
    const std::string first =
        "Die Probe konnte nicht gelesen werden; es wurde nichts geändert.\r\n";
    EXPECT_EQ(dialogs.shown[0].text.substr(0, first.size()), first);
    EXPECT_NE(dialogs.shown[0].text.find(path, first.size()), std::string::npos)
        << dialogs.shown[0].text;
  }
  // Opening never creates the missing file.
  EXPECT_FALSE(fs::exists(missing));
}

// Each cause a user meets, met for real: the box says what could not be done and that nothing
// changed, then in German what happened and what to do, then SQLite's own words.
TEST_F(DatabaseTest, ABoxSaysWhatFailedThenWhatHappenedAndWhatToDo) {
  const std::string probe = (dir / "Probe.qmb").string();
  std::optional<tests::ReadOnlyFile> readOnly;
  std::optional<platform::Database> other;
  // Inserting a scheme row is the write that each file-level cause makes fail.
  const auto write = [](platform::Database& d) { d.insert("tblTastatur", {{"Schemaname", "Neu"}}); };
  const struct {
    const char* fall;
    std::function<void()> cause;
    std::function<void(platform::Database&)> work;
    platform::FileFault fault;
    std::string words;
  } cases[] = {
      {"schreibgeschützt", [&] { readOnly.emplace(probe); }, write, platform::FileFault::ReadOnly,
       "attempt to write a readonly database"},
      // The file may grow by no page, as on a disk without room.
      {"voll", [] {},
       [](platform::Database& d) {
         // Limiting the file to one page makes the 100000-character key name fail for lack of
         // space.
         d.execute("PRAGMA max_page_count = 1");
         d.insert("tblKeyCode", {{"Keyc", "1"}, {"Keye", std::string(100000, 'x')}});
       },
       platform::FileFault::Full, "database or disk is full"},
      {"belegt",
       [&] {
         // A second connection holding an exclusive transaction locks the file for the work.
         other = platform::Database::openExisting(probe);
         other->execute("BEGIN EXCLUSIVE");
       },
       write, platform::FileFault::Busy, "database is locked"},
      {"beschädigt", [&] { std::ofstream(probe, std::ios::trunc) << "kein Inhalt"; }, write,
       platform::FileFault::Damaged, "Die Datei " + probe + " ist keine lesbare Datenbank: file is not a database"},
      // Nothing a user can mend: SQLite's words alone.
      {"Tabelle fehlt", [] {}, [](platform::Database& d) { d.select("fehlt"); }, platform::FileFault::Unknown,
       "no such table: fehlt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fall);
    // Every case starts from a new database at the probe path before its cause is applied.
    createDatabase(probe);
    c.cause();
    // GTEST_SKIP ends the whole test, so the cases after this one are not run either.
    if (readOnly && readOnly->writable()) GTEST_SKIP() << "the file system cannot keep the superuser from writing";
    dialogs.shown.clear();
    EXPECT_FALSE(withDatabase(dialogs, probe, "Die Probe konnte nicht gespeichert werden", c.work));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The caller's words and the sentence stating that nothing was changed come first, then
    // faultText for the case's fault with SQLite's message.
    EXPECT_EQ(dialogs.shown[0].text, "Die Probe konnte nicht gespeichert werden; es wurde nichts geändert.\r\n" +
                                         platform::faultText(c.fault, c.words));
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_EQ(dialogs.shown[0].icon, Icon::Critical);
    // Releasing the read-only file and closing the locking connection come before removing the
    // probe, so the next case starts with no lock and no leftover state.
    readOnly.reset();
    other.reset();
    fs::remove(probe);
  }
}

}  // namespace
}  // namespace tolvani::store
