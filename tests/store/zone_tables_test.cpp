#include "store/zone_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/zone_actions.h"
#include "tests/store/store_fixture.h"

namespace tolvani::store {
namespace {

using Grenzen = std::array<std::vector<std::int32_t>, 4>;

const Grenzen kStandardGrenzen{{{27072}, {38399}, {25941}, {39679}}};

bool leer(const StickZones& z) {
  return z.aktionen.empty() && z.grenzen == Grenzen{};
}

class ZoneTablesTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    schema = "Flug";
  }

  void aktion(const std::string& table, int layer, std::array<std::int32_t, 4> key,
              const std::string& text) {
    db().insertInOrder(table, {"Flug", layer, key[0], key[1], key[2], key[3], text});
  }

  std::size_t zeilen(const std::string& table) {
    return db().select(table, {{"Schemaname", schema}}).count();
  }

  // Something a load must replace.
  void altlast() {
    state.ZonenLinks = {{{{1, 2, 3, 4}, "4"}}, {{{1}, {2}, {3}, {4}}}};
    state.ZonenRechts = state.ZonenLinks;
    state.StickAusLinks = 7;
    state.StickAusRechts = 7;
  }

  // Loads layer and keeps what it gave where the run keeps it.
  void laden(int layer, BusyFile busy = BusyFile::Wait) {
    auto [links, rechts] = loader.ZonenTabellenLaden(ort(), layer, busy);
    state.ZonenLinks = links->zonen;
    state.StickAusLinks = links->maske;
    state.ZonenRechts = rechts->zonen;
    state.StickAusRechts = rechts->maske;
  }

  ZoneTableLoader loader{dialogs};
};

// A run only reads: a scheme without line rows runs on the default lines, and the file
// stays as it was (it may be one the user cannot write).
TEST_F(ZoneTablesTest, FirstLoadRunsOnDefaultLinesForBothSticksAndWritesNothing) {
  altlast();
  EXPECT_FALSE(loader.ZonenDatenbankOffen());
  laden(0);

  EXPECT_TRUE(loader.ZonenDatenbankOffen());
  for (const StickZones* z : {&state.ZonenLinks, &state.ZonenRechts}) {
    EXPECT_TRUE(z->aktionen.empty());
    EXPECT_EQ(z->grenzen, kStandardGrenzen);
  }
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_EQ(zeilen("tblStick"), 0u);
  EXPECT_EQ(zeilen("tblStickR"), 0u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneTablesTest, LoadsTheActionsOfTheLayerSortedByLinks) {
  aktion("tblStickAktion", 1, {27072, 0, 0, 0}, "1,0");
  aktion("tblStickAktion", 1, {0, 0, 0, 0}, "4");
  aktion("tblStickAktion", 0, {20000, 0, 0, 0}, "1,1");
  aktion("tblStickAktion", 2, {0, 0, 0, 0}, "1,2");
  aktion("tblStickAktionR", 1, {0, 0, 25941, 0}, "2,0,65,0,0");

  laden(1);
  EXPECT_EQ(state.ZonenLinks.aktionen,
            (std::vector<ZoneAction>{{{0, 0, 0, 0}, "4"}, {{27072, 0, 0, 0}, "1,0"}}));
  EXPECT_EQ(state.ZonenLinks.asText(), ";0000+4;27072000+1,0;");
  EXPECT_EQ(state.ZonenRechts.aktionen,
            (std::vector<ZoneAction>{{{0, 0, 25941, 0}, "2,0,65,0,0"}}));

  laden(0);
  EXPECT_EQ(state.ZonenLinks.aktionen, (std::vector<ZoneAction>{{{20000, 0, 0, 0}, "1,1"}}));
  EXPECT_TRUE(state.ZonenRechts.aktionen.empty());
  EXPECT_EQ(state.ZonenRechts.grenzen, kStandardGrenzen);

  // What an editor stores during a run is seen by the next load.
  ZonenAktionSpeichern(dialogs, ort(), kRechterStick, {0, 0, 38399, 0, 0, "0,1,5,20"});
  laden(0);
  EXPECT_EQ(state.ZonenRechts.aktionen, (std::vector<ZoneAction>{{{0, 38399, 0, 0}, "0,1,5,20"}}));
}

TEST_F(ZoneTablesTest, ActionsWithEqualLinksKeepTheOrderTheyWereStoredIn) {
  aktion("tblStickAktion", 0, {27072, 0, 0, 0}, "1,0");
  aktion("tblStickAktion", 0, {0, 38399, 0, 0}, "0,1,5,20");
  aktion("tblStickAktion", 0, {0, 0, 0, 0}, "4");
  aktion("tblStickAktion", 0, {0, 0, 25941, 0}, "2,0,65,0,0");
  laden(0);
  EXPECT_EQ(state.ZonenLinks.asText(),
            ";03839900+0,1,5,20;0000+4;00259410+2,0,65,0,0;27072000+1,0;");
}

TEST_F(ZoneTablesTest, LoadsTheLinesOfTheLayerUpToTheFirstEmptyRowAndTheMask) {
  standardZeilen("tblStick");
  linieSetzen("tblStick", 1, "Links3", 27000);
  linieSetzen("tblStick", 1, "Rechts3", 38000);
  linieSetzen("tblStick", 1, "Oben3", 0);
  linieSetzen("tblStick", 1, "Unten3", 39000);
  linieSetzen("tblStick", 2, "Links3", 20000);
  linieSetzen("tblStick", 3, "Links3", 10000);
  linieSetzen("tblStick", 5, "Links3", 5000);  // behind the first row without lines
  linieSetzen("tblStick", 20, "Links", 6);
  altlast();

  laden(2);
  EXPECT_EQ(state.ZonenLinks.grenzen, (Grenzen{{{27000, 20000, 10000}, {38000}, {}, {39000}}}));
  EXPECT_EQ(state.StickAusLinks, 6);
  EXPECT_EQ(state.ZonenRechts.grenzen, kStandardGrenzen);
  EXPECT_EQ(state.StickAusRechts, 0);

  laden(0);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_EQ(state.StickAusLinks, 6);
}

TEST_F(ZoneTablesTest, IncompleteRowSetGetsNoSecondSet) {
  standardZeilen("tblStick");
  zeilenLoeschen("tblStick", {2, 20});
  linieSetzen("tblStick", 3, "Links", 20000);
  altlast();
  laden(0);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(zeilen("tblStick"), 18u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneTablesTest, KeepsItsConnectionWithoutHoldingAReadOpen) {
  const std::string pfad = state.DatenbankPfad;
  laden(0);

  // Later loads, also of another scheme, use the connection of the first.
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  schema = "Zweites";
  altlast();
  laden(1);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  state.DatenbankPfad = pfad;

  // Another connection can take the file for writing between loads.
  EXPECT_NO_THROW(db().execute("BEGIN EXCLUSIVE; COMMIT;"));
}

TEST_F(ZoneTablesTest, ALoadAfterAnotherProgramChangedTheFileReadsItAgain) {
  // Read ahead and read again: what is kept must never hide a change made meanwhile
  // by the zone editor or another program, each on a connection of its own.
  {
    auto editor = db();
    StandardLinienAnlegen(editor, "tblStick", "Flug");
  }
  aktion("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  laden(0);
  loader.vorladen(ort());
  laden(1);
  ASSERT_EQ(state.ZonenLinks.aktionen.size(), 1u);

  aktion("tblStickAktion", 1, {0, 38399, 0, 0}, "2,0,66,0,0");
  {
    auto andere = db();
    auto linie = andere.select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    linie.set("Links2", 10000);
    linie.update();
  }
  laden(0);
  laden(1);
  EXPECT_EQ(state.ZonenLinks.aktionen.size(), 2u);
  EXPECT_EQ(state.ZonenLinks.grenzen[0], (std::vector<std::int32_t>{27072, 10000}));

  // Another scheme has tables of its own.
  schema = "Zweites";
  laden(1);
  EXPECT_TRUE(state.ZonenLinks.aktionen.empty());
}

TEST_F(ZoneTablesTest, FailedLoadLeavesNoZonesAndReportsOnce) {
  const std::string pfad = state.DatenbankPfad;
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  altlast();
  laden(0);
  EXPECT_TRUE(leer(state.ZonenLinks));
  EXPECT_TRUE(leer(state.ZonenRechts));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_FALSE(loader.ZonenDatenbankOffen());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);

  // Once the file is there, the next load opens it.
  state.DatenbankPfad = pfad;
  laden(0);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_EQ(dialogs.shown.size(), 1u);

  // A damaged right stick leaves the left one working; still one message per load.
  db().execute("DROP TABLE tblStickAktionR");
  altlast();
  laden(0);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_TRUE(leer(state.ZonenRechts));
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_EQ(dialogs.shown.size(), 2u);

  db().execute("DROP TABLE tblStick");
  altlast();
  laden(0);
  EXPECT_TRUE(leer(state.ZonenLinks));
  EXPECT_TRUE(leer(state.ZonenRechts));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(dialogs.shown.size(), 3u);
}

}  // namespace
}  // namespace tolvani::store

namespace tolvani::store {
namespace {

TEST_F(ZoneTablesTest, PositionsOfADamagedDatabaseAreHeldToTheSquare) {
  standardZeilen("tblStick");
  standardZeilen("tblStickR");
  linieSetzen("tblStick", 2, "Links", -5);
  linieSetzen("tblStick", 2, "Rechts", 3000000000);
  db().insertInOrder("tblStickAktion", {"Flug", 0, 0, std::int64_t{3000000000}, 0, 0, "4"});
  laden(0);
  // A line at 0 is no line.
  EXPECT_EQ(state.ZonenLinks.grenzen[0], (std::vector<std::int32_t>{27072}));
  EXPECT_EQ(state.ZonenLinks.grenzen[1], (std::vector<std::int32_t>{38399, 65535}));
  ASSERT_EQ(state.ZonenLinks.aktionen.size(), 1U);
  EXPECT_EQ(state.ZonenLinks.aktionen[0].key, (std::array<std::int32_t, 4>{0, 65535, 0, 0}));
}

}  // namespace
}  // namespace tolvani::store

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;

// Another program's write: its lock on the whole file, until commit() or the end.
class ForeignWrite {
 public:
  explicit ForeignWrite(const std::string& file) : db_(platform::Database::openExisting(file)) {
    db_.execute("BEGIN EXCLUSIVE");
  }
  ~ForeignWrite() {
    if (open_) db_.execute("ROLLBACK");
  }
  platform::Database& db() { return db_; }
  void commit() {
    db_.execute("COMMIT");
    open_ = false;
  }

 private:
  platform::Database db_;
  bool open_ = true;
};

// How long work took, against the two seconds a statement waits for a held file.
std::chrono::milliseconds timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

TEST_F(ZoneTablesTest, ASwitchWhileAnotherProgramWritesKeepsWhatTheRunHoldsAndAsksAgainNextTime) {
  aktion("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  aktion("tblStickAktionR", 2, {0, 38399, 0, 0}, "2,0,66,0,0");
  standardZeilen("tblStick");
  linieSetzen("tblStick", 20, "Links", 4);
  laden(0);  // the run's start
  loader.vorladen(ort());
  laden(1, BusyFile::Keep);
  const StickZones left1 = state.ZonenLinks;
  laden(2, BusyFile::Keep);
  const StickZones right2 = state.ZonenRechts;
  laden(0, BusyFile::Keep);

  {
    ForeignWrite foreign(state.DatenbankPfad);
    foreign.db().insertInOrder("tblStickAktion", {"Flug", 1, 0, 0, 0, 0, "4"});
    altlast();
    EXPECT_LT(timeOf([&] { laden(1, BusyFile::Keep); }), std::chrono::seconds(1));
    EXPECT_EQ(state.ZonenLinks, left1);
    EXPECT_EQ(state.StickAusLinks, 4);
    EXPECT_EQ(state.ZonenRechts.grenzen, kStandardGrenzen);
    EXPECT_TRUE(state.ZonenRechts.aktionen.empty());
    EXPECT_LT(timeOf([&] { laden(2, BusyFile::Keep); }), std::chrono::seconds(1));
    EXPECT_EQ(state.ZonenRechts, right2);
    EXPECT_TRUE(dialogs.shown.empty());
    foreign.commit();
  }
  // The next switch reads what the other program wrote.
  laden(1, BusyFile::Keep);
  EXPECT_EQ(state.ZonenLinks.asText(), ";0000+4;27072000+2,0,65,0,0;");
  EXPECT_TRUE(dialogs.shown.empty());
  // A switch holds no read open afterwards.
  EXPECT_NO_THROW(ForeignWrite(state.DatenbankPfad).commit());
}

TEST_F(ZoneTablesTest, ASwitchWhileAnotherProgramWritesGivesNoZonesWhereTheRunHoldsNone) {
  aktion("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  laden(0);  // without reading ahead
  ForeignWrite foreign(state.DatenbankPfad);
  altlast();
  laden(1, BusyFile::Keep);
  EXPECT_TRUE(leer(state.ZonenLinks));
  EXPECT_TRUE(leer(state.ZonenRechts));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  foreign.commit();
  laden(1, BusyFile::Keep);
  EXPECT_EQ(state.ZonenLinks.aktionen.size(), 1u);
}

// A switch only reads, for a write waits for every reader of the file: a scheme that lost its
// line rows during the run takes the lines a new scheme has.
TEST_F(ZoneTablesTest, ASwitchOnlyReadsAndTakesTheLinesOfANewSchemeWhereRowsAreMissing) {
  laden(0, BusyFile::Keep);
  EXPECT_EQ(state.ZonenLinks.grenzen, kStandardGrenzen);
  EXPECT_EQ(state.ZonenRechts.grenzen, kStandardGrenzen);
  EXPECT_EQ(zeilen("tblStick"), 0u);
  EXPECT_EQ(zeilen("tblStickR"), 0u);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A copy renamed onto the file's name (mv, rsync, a sync client, a restore): the kept
// connection would read on in the old file, whose version never changes again.
TEST_F(ZoneTablesTest, AFileReplacedByARenamedCopyIsReadAtTheNextLoad) {
  aktion("tblStickAktion", 0, {27072, 0, 0, 0}, "2,0,65,0,0");
  for (const BusyFile busy : {BusyFile::Wait, BusyFile::Keep}) {
    SCOPED_TRACE(busy == BusyFile::Wait ? "start" : "switch");
    laden(0);
    loader.vorladen(ort());
    const std::string before = state.ZonenLinks.asText();
    const fs::path copy = dir / "Kopie.qmb";
    fs::copy_file(state.DatenbankPfad, copy);
    {
      auto d = platform::Database::openExisting(copy.string());
      auto row = d.select("tblStickAktion", {{"Schemaname", "Flug"}});
      row.set("Aktion", row.get("Aktion").toText() + "0");
      row.update();
    }
    fs::rename(copy, state.DatenbankPfad);
    laden(0, busy);
    EXPECT_EQ(state.ZonenLinks.asText(), before.substr(0, before.size() - 1) + "0;");
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

TEST_F(ZoneTablesTest, WhileNoFileCarriesTheNameASwitchKeepsWhatTheRunHoldsAndTheStartSaysSo) {
  aktion("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  laden(0);
  loader.vorladen(ort());
  laden(1, BusyFile::Keep);
  const StickZones left1 = state.ZonenLinks;
  const fs::path gone = dir / "weg.qmb";
  fs::rename(state.DatenbankPfad, gone);

  altlast();
  laden(1, BusyFile::Keep);
  EXPECT_EQ(state.ZonenLinks, left1);
  EXPECT_TRUE(dialogs.shown.empty());

  altlast();
  laden(1);
  EXPECT_TRUE(leer(state.ZonenLinks));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find(state.DatenbankPfad), std::string::npos)
      << dialogs.shown[0].text;

  fs::rename(gone, state.DatenbankPfad);
  laden(1, BusyFile::Keep);
  EXPECT_EQ(state.ZonenLinks, left1);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace tolvani::store
