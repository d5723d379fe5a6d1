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

using Bounds = std::array<std::vector<std::int32_t>, 4>;

const Bounds kDefaultBounds{{{27072}, {38399}, {25941}, {39679}}};

bool empty(const StickZones& z) {
  return z.actions.empty() && z.bounds == Bounds{};
}

class ZoneTablesTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    scheme = "Flug";
  }

  void action(const std::string& table, int layer, std::array<std::int32_t, 4> key,
              const std::string& text) {
    db().insertInOrder(table, {"Flug", layer, key[0], key[1], key[2], key[3], text});
  }

  std::size_t rows(const std::string& table) {
    return db().select(table, {{"Schemaname", scheme}}).count();
  }

  // Something a load must replace.
  void leftover() {
    state.leftZones = {{{{1, 2, 3, 4}, "4"}}, {{{1}, {2}, {3}, {4}}}};
    state.rightZones = state.leftZones;
    state.StickAusLinks = 7;
    state.StickAusRechts = 7;
  }

  // Loads layer and keeps what it gave where the run keeps it.
  void load(int layer, BusyFile busy = BusyFile::Wait) {
    auto [left, right] = loader.ZonenTabellenLaden(place(), layer, busy);
    state.leftZones = left->zones;
    state.StickAusLinks = left->mask;
    state.rightZones = right->zones;
    state.StickAusRechts = right->mask;
  }

  ZoneTableLoader loader{dialogs};
};

// A run only reads: a scheme without line rows runs on the default lines, and the file
// stays as it was (it may be one the user cannot write).
TEST_F(ZoneTablesTest, FirstLoadRunsOnDefaultLinesForBothSticksAndWritesNothing) {
  leftover();
  EXPECT_FALSE(loader.ZonenDatenbankOffen());
  load(0);

  EXPECT_TRUE(loader.ZonenDatenbankOffen());
  for (const StickZones* z : {&state.leftZones, &state.rightZones}) {
    EXPECT_TRUE(z->actions.empty());
    EXPECT_EQ(z->bounds, kDefaultBounds);
  }
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_EQ(rows("tblStick"), 0u);
  EXPECT_EQ(rows("tblStickR"), 0u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneTablesTest, LoadsTheActionsOfTheLayerSortedByLinks) {
  action("tblStickAktion", 1, {27072, 0, 0, 0}, "1,0");
  action("tblStickAktion", 1, {0, 0, 0, 0}, "4");
  action("tblStickAktion", 0, {20000, 0, 0, 0}, "1,1");
  action("tblStickAktion", 2, {0, 0, 0, 0}, "1,2");
  action("tblStickAktionR", 1, {0, 0, 25941, 0}, "2,0,65,0,0");

  load(1);
  EXPECT_EQ(state.leftZones.actions,
            (std::vector<ZoneAction>{{{0, 0, 0, 0}, "4"}, {{27072, 0, 0, 0}, "1,0"}}));
  EXPECT_EQ(state.leftZones.asText(), ";0000+4;27072000+1,0;");
  EXPECT_EQ(state.rightZones.actions,
            (std::vector<ZoneAction>{{{0, 0, 25941, 0}, "2,0,65,0,0"}}));

  load(0);
  EXPECT_EQ(state.leftZones.actions, (std::vector<ZoneAction>{{{20000, 0, 0, 0}, "1,1"}}));
  EXPECT_TRUE(state.rightZones.actions.empty());
  EXPECT_EQ(state.rightZones.bounds, kDefaultBounds);

  // What an editor stores during a run is seen by the next load.
  ZonenAktionSpeichern(dialogs, place(), kRightStick, {0, 0, 38399, 0, 0, "0,1,5,20"});
  load(0);
  EXPECT_EQ(state.rightZones.actions, (std::vector<ZoneAction>{{{0, 38399, 0, 0}, "0,1,5,20"}}));
}

TEST_F(ZoneTablesTest, ActionsWithEqualLinksKeepTheOrderTheyWereStoredIn) {
  action("tblStickAktion", 0, {27072, 0, 0, 0}, "1,0");
  action("tblStickAktion", 0, {0, 38399, 0, 0}, "0,1,5,20");
  action("tblStickAktion", 0, {0, 0, 0, 0}, "4");
  action("tblStickAktion", 0, {0, 0, 25941, 0}, "2,0,65,0,0");
  load(0);
  EXPECT_EQ(state.leftZones.asText(),
            ";03839900+0,1,5,20;0000+4;00259410+2,0,65,0,0;27072000+1,0;");
}

TEST_F(ZoneTablesTest, LoadsTheLinesOfTheLayerUpToTheFirstEmptyRowAndTheMask) {
  defaultRows("tblStick");
  setLine("tblStick", 1, "Links3", 27000);
  setLine("tblStick", 1, "Rechts3", 38000);
  setLine("tblStick", 1, "Oben3", 0);
  setLine("tblStick", 1, "Unten3", 39000);
  setLine("tblStick", 2, "Links3", 20000);
  setLine("tblStick", 3, "Links3", 10000);
  setLine("tblStick", 5, "Links3", 5000);  // behind the first row without lines
  setLine("tblStick", 20, "Links", 6);
  leftover();

  load(2);
  EXPECT_EQ(state.leftZones.bounds, (Bounds{{{27000, 20000, 10000}, {38000}, {}, {39000}}}));
  EXPECT_EQ(state.StickAusLinks, 6);
  EXPECT_EQ(state.rightZones.bounds, kDefaultBounds);
  EXPECT_EQ(state.StickAusRechts, 0);

  load(0);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_EQ(state.StickAusLinks, 6);
}

TEST_F(ZoneTablesTest, IncompleteRowSetGetsNoSecondSet) {
  defaultRows("tblStick");
  deleteRows("tblStick", {2, 20});
  setLine("tblStick", 3, "Links", 20000);
  leftover();
  load(0);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(rows("tblStick"), 18u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneTablesTest, KeepsItsConnectionWithoutHoldingAReadOpen) {
  const std::string path = state.DatenbankPfad;
  load(0);

  // Later loads, also of another scheme, use the connection of the first.
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  scheme = "Zweites";
  leftover();
  load(1);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  state.DatenbankPfad = path;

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
  action("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  load(0);
  loader.preload(place());
  load(1);
  ASSERT_EQ(state.leftZones.actions.size(), 1u);

  action("tblStickAktion", 1, {0, 38399, 0, 0}, "2,0,66,0,0");
  {
    auto other = db();
    auto line = other.select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    line.set("Links2", 10000);
    line.update();
  }
  load(0);
  load(1);
  EXPECT_EQ(state.leftZones.actions.size(), 2u);
  EXPECT_EQ(state.leftZones.bounds[0], (std::vector<std::int32_t>{27072, 10000}));

  // Another scheme has tables of its own.
  scheme = "Zweites";
  load(1);
  EXPECT_TRUE(state.leftZones.actions.empty());
}

TEST_F(ZoneTablesTest, FailedLoadLeavesNoZonesAndReportsOnce) {
  const std::string path = state.DatenbankPfad;
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  leftover();
  load(0);
  EXPECT_TRUE(empty(state.leftZones));
  EXPECT_TRUE(empty(state.rightZones));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_FALSE(loader.ZonenDatenbankOffen());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);

  // Once the file is there, the next load opens it.
  state.DatenbankPfad = path;
  load(0);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_EQ(dialogs.shown.size(), 1u);

  // A damaged right stick leaves the left one working; still one message per load.
  db().execute("DROP TABLE tblStickAktionR");
  leftover();
  load(0);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_TRUE(empty(state.rightZones));
  EXPECT_EQ(state.StickAusRechts, 0);
  EXPECT_EQ(dialogs.shown.size(), 2u);

  db().execute("DROP TABLE tblStick");
  leftover();
  load(0);
  EXPECT_TRUE(empty(state.leftZones));
  EXPECT_TRUE(empty(state.rightZones));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_EQ(dialogs.shown.size(), 3u);
}

}  // namespace
}  // namespace tolvani::store

namespace tolvani::store {
namespace {

TEST_F(ZoneTablesTest, PositionsOfADamagedDatabaseAreHeldToTheSquare) {
  defaultRows("tblStick");
  defaultRows("tblStickR");
  setLine("tblStick", 2, "Links", -5);
  setLine("tblStick", 2, "Rechts", 3000000000);
  db().insertInOrder("tblStickAktion", {"Flug", 0, 0, std::int64_t{3000000000}, 0, 0, "4"});
  load(0);
  // A line at 0 is no line.
  EXPECT_EQ(state.leftZones.bounds[0], (std::vector<std::int32_t>{27072}));
  EXPECT_EQ(state.leftZones.bounds[1], (std::vector<std::int32_t>{38399, 65535}));
  ASSERT_EQ(state.leftZones.actions.size(), 1U);
  EXPECT_EQ(state.leftZones.actions[0].key, (std::array<std::int32_t, 4>{0, 65535, 0, 0}));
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
  action("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  action("tblStickAktionR", 2, {0, 38399, 0, 0}, "2,0,66,0,0");
  defaultRows("tblStick");
  setLine("tblStick", 20, "Links", 4);
  load(0);  // the run's start
  loader.preload(place());
  load(1, BusyFile::Keep);
  const StickZones left1 = state.leftZones;
  load(2, BusyFile::Keep);
  const StickZones right2 = state.rightZones;
  load(0, BusyFile::Keep);

  {
    ForeignWrite foreign(state.DatenbankPfad);
    foreign.db().insertInOrder("tblStickAktion", {"Flug", 1, 0, 0, 0, 0, "4"});
    leftover();
    EXPECT_LT(timeOf([&] { load(1, BusyFile::Keep); }), std::chrono::seconds(1));
    EXPECT_EQ(state.leftZones, left1);
    EXPECT_EQ(state.StickAusLinks, 4);
    EXPECT_EQ(state.rightZones.bounds, kDefaultBounds);
    EXPECT_TRUE(state.rightZones.actions.empty());
    EXPECT_LT(timeOf([&] { load(2, BusyFile::Keep); }), std::chrono::seconds(1));
    EXPECT_EQ(state.rightZones, right2);
    EXPECT_TRUE(dialogs.shown.empty());
    foreign.commit();
  }
  // The next switch reads what the other program wrote.
  load(1, BusyFile::Keep);
  EXPECT_EQ(state.leftZones.asText(), ";0000+4;27072000+2,0,65,0,0;");
  EXPECT_TRUE(dialogs.shown.empty());
  // A switch holds no read open afterwards.
  EXPECT_NO_THROW(ForeignWrite(state.DatenbankPfad).commit());
}

TEST_F(ZoneTablesTest, ASwitchWhileAnotherProgramWritesGivesNoZonesWhereTheRunHoldsNone) {
  action("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  load(0);  // without reading ahead
  ForeignWrite foreign(state.DatenbankPfad);
  leftover();
  load(1, BusyFile::Keep);
  EXPECT_TRUE(empty(state.leftZones));
  EXPECT_TRUE(empty(state.rightZones));
  EXPECT_EQ(state.StickAusLinks, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  foreign.commit();
  load(1, BusyFile::Keep);
  EXPECT_EQ(state.leftZones.actions.size(), 1u);
}

// A switch only reads, for a write waits for every reader of the file: a scheme that lost its
// line rows during the run takes the lines a new scheme has.
TEST_F(ZoneTablesTest, ASwitchOnlyReadsAndTakesTheLinesOfANewSchemeWhereRowsAreMissing) {
  load(0, BusyFile::Keep);
  EXPECT_EQ(state.leftZones.bounds, kDefaultBounds);
  EXPECT_EQ(state.rightZones.bounds, kDefaultBounds);
  EXPECT_EQ(rows("tblStick"), 0u);
  EXPECT_EQ(rows("tblStickR"), 0u);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A copy renamed onto the file's name (mv, rsync, a sync client, a restore): the kept
// connection would read on in the old file, whose version never changes again.
TEST_F(ZoneTablesTest, AFileReplacedByARenamedCopyIsReadAtTheNextLoad) {
  action("tblStickAktion", 0, {27072, 0, 0, 0}, "2,0,65,0,0");
  for (const BusyFile busy : {BusyFile::Wait, BusyFile::Keep}) {
    SCOPED_TRACE(busy == BusyFile::Wait ? "start" : "switch");
    load(0);
    loader.preload(place());
    const std::string before = state.leftZones.asText();
    const fs::path copy = dir / "Kopie.qmb";
    fs::copy_file(state.DatenbankPfad, copy);
    {
      auto d = platform::Database::openExisting(copy.string());
      auto row = d.select("tblStickAktion", {{"Schemaname", "Flug"}});
      row.set("Aktion", row.get("Aktion").toText() + "0");
      row.update();
    }
    fs::rename(copy, state.DatenbankPfad);
    load(0, busy);
    EXPECT_EQ(state.leftZones.asText(), before.substr(0, before.size() - 1) + "0;");
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

TEST_F(ZoneTablesTest, WhileNoFileCarriesTheNameASwitchKeepsWhatTheRunHoldsAndTheStartSaysSo) {
  action("tblStickAktion", 1, {27072, 0, 0, 0}, "2,0,65,0,0");
  load(0);
  loader.preload(place());
  load(1, BusyFile::Keep);
  const StickZones left1 = state.leftZones;
  const fs::path gone = dir / "weg.qmb";
  fs::rename(state.DatenbankPfad, gone);

  leftover();
  load(1, BusyFile::Keep);
  EXPECT_EQ(state.leftZones, left1);
  EXPECT_TRUE(dialogs.shown.empty());

  leftover();
  load(1);
  EXPECT_TRUE(empty(state.leftZones));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find(state.DatenbankPfad), std::string::npos)
      << dialogs.shown[0].text;

  fs::rename(gone, state.DatenbankPfad);
  load(1, BusyFile::Keep);
  EXPECT_EQ(state.leftZones, left1);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace tolvani::store
