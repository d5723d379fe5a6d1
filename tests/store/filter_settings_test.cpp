/*
 * Tests how the run window's filter bars and repeat interval are loaded from the per-scheme tables
 * Sensible and SensibleR and stored back at the stop. Each test prepares rows through the
 * fixture's database handle, loads them into a FakeBars, moves bars, then passes the
 * StoredSettings returned by that load to storeFilterSettings, which compares against it to decide
 * what to write. Twin maps each table's columns 1..6 to bar indices, and only the left table has a
 * seventh column for the repeat interval. The fixture's dialogs record every message shown, so an
 * empty list means nothing was reported.
 */
#include "store/filter_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "store/scheme_db.h"
#include "store_fixture.h"

namespace tolvani::store {
namespace {

using platform::Value;

// The run window's scroll bars: setting a different value raises the bar's
// change handler, which the fake records as "index=value" (-1 for HScroll2).
class FakeBars : public FilterBars {
 public:
  // Indices are used unchecked; the tests only pass 0..11, taken from the Twin bar lists.
  int filterValue(int index) const override { return values[static_cast<std::size_t>(index)]; }
  // Records a change only when the value really differs, as a scroll bar's change handler fires;
  // this lets a test prove that reloading equal values raises nothing.
  void setFilterValue(int index, int value) override {
    auto& v = values[static_cast<std::size_t>(index)];
    if (v == value) return;
    v = value;
    changes.push_back(std::to_string(index) + "=" + std::to_string(value));
  }
  int repeatInterval() const override { return repeat; }
  // The repeat interval is recorded under the index -1 so it can share the one list of changes
  // with the twelve filter bars.
  void setRepeatInterval(int value) override {
    if (repeat == value) return;
    repeat = value;
    changes.push_back("-1=" + std::to_string(value));
  }

  // All bars start at 0, so a load that sets a default of 0 leaves no trace in changes.
  std::array<int, 12> values{};
  int repeat = 0;
  std::vector<std::string> changes;
};

// The two tables differ in their bars and the repeat interval.
struct Twin {
  const char* table;
  // bars[i] is the bar that column i+1 goes to; for Sensible, column 2 goes to bar 2 and column 3
  // to bar 1.
  std::array<int, 6> bars;  // in the order of columns 1..6
  // Whether the table has the seventh column, which holds the repeat interval.
  bool repeat;
};

// Sensible feeds bars 0..5 plus the repeat interval; SensibleR feeds bars 6..11 and has no repeat
// column.
const Twin kLeft{"Sensible", {0, 2, 1, 3, 4, 5}, true};
const Twin kRight{"SensibleR", {6, 8, 7, 9, 10, 11}, false};
const Twin kTwins[] = {kLeft, kRight};

class FilterSettingsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The scheme name contains an apostrophe, and every test needs its creation to succeed first.
    scheme = "O'Neil";
    ASSERT_TRUE(SchemaSpeichern(dialogs, place(), ""));
  }
  StoredSettings load(FakeBars& bars) { return loadFilterSettings(dialogs, place(), bars); }
  void store(const FakeBars& bars, const StoredSettings& stored) {
    storeFilterSettings(dialogs, place(), bars, stored);
  }
  std::size_t rowCount(const Twin& twin) {
    return db().select(twin.table, {{"Schemaname", scheme}}).count();
  }
  static std::size_t columns(const Twin& twin) { return twin.repeat ? 7 : 6; }
  // Sets every stored value of the row, in column order; the row is made when missing.
  void storeRow(const Twin& twin, const std::vector<Value>& values) {
    auto d = db();
    if (d.select(twin.table, {{"Schemaname", scheme}}).eof())
      d.insert(twin.table, {{"Schemaname", scheme}});
    auto rs = d.select(twin.table, {{"Schemaname", scheme}});
    for (std::size_t i = 0; i < columns(twin); ++i) rs.set(static_cast<int>(i + 1), values[i]);
    rs.update();
  }
  // values come in column order; the seventh is used only for the table that has a repeat column.
  static void setBars(const Twin& twin, FakeBars& bars, const std::vector<int>& values) {
    for (std::size_t i = 0; i < 6; ++i)
      bars.values[static_cast<std::size_t>(twin.bars[i])] = values[i];
    if (twin.repeat) bars.repeat = values[6];
  }
  static std::vector<int> barsInColumnOrder(const Twin& twin, const FakeBars& bars) {
    std::vector<int> out;
    for (int b : twin.bars) out.push_back(bars.values[static_cast<std::size_t>(b)]);
    if (twin.repeat) out.push_back(bars.repeat);
    return out;
  }
  // The row's values in column order, a missing value as the text "NULL".
  std::vector<std::string> rowInColumnOrder(const Twin& twin) {
    auto d = db();
    auto rs = d.select(twin.table, {{"Schemaname", scheme}});
    std::vector<std::string> out;
    for (std::size_t i = 0; i < columns(twin); ++i) {
      const Value& v = rs.get(static_cast<int>(i + 1));
      out.push_back(v.isNull() ? "NULL" : v.toText());
    }
    return out;
  }
  static std::vector<std::string> texts(const Twin& twin, const std::vector<Value>& values) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < columns(twin); ++i)
      out.push_back(values[i].isNull() ? "NULL" : values[i].toText());
    return out;
  }
  // Drops the repeat value for SensibleR, so one seven-value list serves both tables.
  static std::vector<int> trimmed(const Twin& twin, std::vector<int> v) {
    v.resize(columns(twin));
    return v;
  }
};

TEST_F(FilterSettingsTest, ANewSchemeLoadsTheDefaultsAndWritesNothingUntilABarMoves) {
  FakeBars bars;
  bars.repeat = 77;
  const StoredSettings stored = load(bars);
  // The defaults per table are 30, 30, 0, 0, 400, 400 in column order; the zero columns record
  // nothing because their bars already stand at 0.
  EXPECT_EQ(bars.changes, (std::vector<std::string>{"0=30", "2=30", "4=400", "5=400", "6=30",
                                                    "8=30", "10=400", "11=400"}));
  EXPECT_EQ(bars.repeat, 77) << "a scheme without a row keeps its repeat interval";
  // Storing with no bar moved must create no row in either table.
  store(bars, stored);
  for (const Twin& twin : kTwins) EXPECT_EQ(rowCount(twin), 0u) << twin.table;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilterSettingsTest, AMovedBarGivesItsTableARowAndTheNextLoadShowsItsValues) {
  for (const Twin& twin : kTwins) {
    SCOPED_TRACE(twin.table);
    // Picks the other table by address, to check that the store leaves it without a row.
    const Twin& other = &twin == &kTwins[0] ? kTwins[1] : kTwins[0];
    // A separate new scheme per table, so each pass starts with both tables empty.
    scheme = std::string("Neu ") + twin.table;
    ASSERT_TRUE(SchemaSpeichern(dialogs, place(), ""));
    FakeBars bars;
    const StoredSettings stored = load(bars);
    // Values at the edges of the bars survive a stop and the next load.
    const std::vector<int> edges{1, 30, 15, 0, 1000, 0, 500};
    setBars(twin, bars, edges);
    store(bars, stored);
    ASSERT_EQ(rowCount(twin), 1u);
    EXPECT_EQ(rowCount(other), 0u) << "nothing of the other table moved";
    FakeBars next;
    load(next);
    EXPECT_EQ(barsInColumnOrder(twin, next), trimmed(twin, edges));

    // Equal values raise no change handler.
    next.changes.clear();
    // A second load into the same bars sets values they already hold, so no handler may fire.
    load(next);
    EXPECT_TRUE(next.changes.empty());
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilterSettingsTest, TheStopWritesOnlyTheValuesThatChanged) {
  for (const Twin& twin : kTwins) storeRow(twin, {10, 11, 5, 6, 300, 301, 100});
  FakeBars bars;
  const StoredSettings stored = load(bars);
  // Meanwhile another program changes the first column of each row; the run moves the second bar.
  for (const Twin& twin : kTwins) {
    auto d = db();
    auto rs = d.select(twin.table, {{"Schemaname", scheme}});
    rs.set(1, 20);
    rs.update();
    bars.values[static_cast<std::size_t>(twin.bars[1])] = 12;
  }
  // Only the moved second column is written; the 20 set meanwhile in column 1 survives because the
  // store compares the bars with the loaded StoredSettings rather than with the current row.
  store(bars, stored);
  for (const Twin& twin : kTwins)
    EXPECT_EQ(rowInColumnOrder(twin), texts(twin, {20, 12, 5, 6, 300, 301, 100})) << twin.table;
  EXPECT_TRUE(dialogs.shown.empty());
}

// The stop writes rows only for a scheme that is still stored, and under the spelling it is
// stored with: the run may have been told another one.
TEST_F(FilterSettingsTest, TheStopWritesOnlyForASchemeStillStoredUnderItsStoredSpelling) {
  // fall only names the case for the trace.
  const struct {
    const char* fall;
    const char* run;  // the name the run was told
    bool deleted;     // the scheme deleted while it ran
    std::size_t rows;  // rows of the stored spelling afterwards
  } cases[] = {{"gelöscht", "Ärger", true, 0}, {"gespeichert", "Ärger", false, 1},
               {"andere Schreibung", "ärger", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fall);
    scheme = "Ärger";
    ASSERT_TRUE(SchemaSpeichern(dialogs, place(), ""));
    FakeBars bars;
    // The load uses the name the run was told, not the fixture's scheme.
    const StoredSettings stored = loadFilterSettings(dialogs, {state.DatenbankPfad, c.run}, bars);
    if (c.deleted) {
      ASSERT_TRUE(SchemaLoeschen(StoreFixture::store, place()));
    }
    dialogs.shown.clear();
    // Moving the first bar of both tables gives the stop something to write.
    for (const Twin& twin : kTwins) bars.values[static_cast<std::size_t>(twin.bars[0])] = 7;
    storeFilterSettings(dialogs, {state.DatenbankPfad, c.run}, bars, stored);
    EXPECT_TRUE(dialogs.shown.empty());
    for (const Twin& twin : kTwins) {
      EXPECT_EQ(rowCount(twin), c.rows) << twin.table;
      // Counting every row of the table proves nothing was written under the run's spelling
      // either.
      EXPECT_EQ(db().select(twin.table).count(), c.rows) << twin.table;
    }
    // Deleting the scheme lets the next case create it afresh.
    if (!c.deleted) {
      ASSERT_TRUE(SchemaLoeschen(StoreFixture::store, place()));
    }
  }
}

TEST_F(FilterSettingsTest, AStopWithNothingChangedOpensNoFile) {
  for (const Twin& twin : kTwins) storeRow(twin, {10, 11, 5, 6, 300, 301, 100});
  FakeBars bars;
  const StoredSettings stored = load(bars);
  // Only the store runs against a file that does not exist; no message appears because no bar
  // moved.
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  store(bars, stored);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilterSettingsTest,
       BrokenStoredValuesAreBroughtIntoTheBarsRangesAndWrittenBackAsTheBarsHoldThem) {
  for (const Twin& twin : kTwins) {
    SCOPED_TRACE(twin.table);
    // Value() is a missing value; "abc" is text where a number belongs.
    const std::vector<Value> broken{0, 99, Value(), -5, 5000, "abc", 900};
    storeRow(twin, broken);
    FakeBars bars;
    const StoredSettings stored = load(bars);
    // Out-of-range numbers are clamped to the bar's limits, while a missing value or text reads as
    // the default: 0 becomes 1, 99 becomes 30, 5000 becomes 1000, "abc" becomes 400 and 900
    // becomes 500.
    EXPECT_EQ(barsInColumnOrder(twin, bars), trimmed(twin, {1, 30, 0, 0, 1000, 400, 500}));
    store(bars, stored);
    // A missing value reads as the default every time: nothing to write for it.
    EXPECT_EQ(rowInColumnOrder(twin), texts(twin, {1, 30, Value(), 0, 1000, 400, 500}));
  }
  FakeBars bars;
  // 16 is clamped to 15 and -1 to 0; a missing repeat value gives 0, unlike a missing row, which
  // keeps the current interval.
  for (const Twin& twin : kTwins) storeRow(twin, {Value(), Value(), 16, 3, -1, Value(), Value()});
  load(bars);
  for (const Twin& twin : kTwins)
    EXPECT_EQ(barsInColumnOrder(twin, bars), trimmed(twin, {30, 30, 15, 3, 0, 400, 0}))
        << twin.table;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilterSettingsTest, BothTablesAreWrittenInOneTransactionAndAFailureIsSaidOnce) {
  for (const Twin& twin : kTwins) storeRow(twin, {10, 11, 5, 6, 300, 301, 100});
  FakeBars bars;
  const StoredSettings stored = load(bars);
  for (const Twin& twin : kTwins) bars.values[static_cast<std::size_t>(twin.bars[0])] = 1;
  // Only SensibleR's update fails, yet the expected rows show Sensible unchanged too, so both
  // writes share one transaction.
  writeFault("SensibleR", "UPDATE");
  store(bars, stored);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // rfind at position 0 checks that the message starts with the text.
  EXPECT_EQ(
      dialogs.shown[0].text.rfind("Die Filtereinstellungen konnten nicht gespeichert werden", 0),
      0u)
      << dialogs.shown[0].text;
  for (const Twin& twin : kTwins)
    EXPECT_EQ(rowInColumnOrder(twin), texts(twin, {10, 11, 5, 6, 300, 301, 100})) << twin.table;
}

// The message of a failed write names what was not saved: the filters, the repeat
// interval, or both.
TEST_F(FilterSettingsTest, AFailedWriteNamesWhatWasNotSaved) {
  struct Case {
    bool filter;
    bool repeat;
    const char* text;
  };
  const Case cases[] = {
      {true, false, kFilterNotSaved}, {false, true, kRepeatNotSaved}, {true, true, kBothNotSaved}};
  for (const Twin& twin : kTwins) storeRow(twin, {10, 11, 5, 6, 300, 301, 100});
  // The fault hits Sensible, which holds both the filter columns and the repeat interval, so each
  // case's write fails.
  writeFault("Sensible", "UPDATE");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.shown.clear();
    FakeBars bars;
    const StoredSettings stored = load(bars);
    // Moving a filter bar, the repeat interval, or both decides which of the three messages is
    // expected.
    if (c.filter) bars.values[static_cast<std::size_t>(kTwins[0].bars[0])] = 1;
    if (c.repeat) bars.repeat = 200;
    store(bars, stored);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.rfind(c.text, 0), 0u) << dialogs.shown[0].text;
  }
}

TEST_F(FilterSettingsTest, AnUnusableDatabaseIsReportedOnceEachWayAndTheBarsStay) {
  FakeBars bars;
  for (const Twin& twin : kTwins) setBars(twin, bars, {5, 6, 7, 8, 9, 10, 11});
  // With SensibleR dropped, the load reports once and sets no bar; the store, given a moved bar,
  // reports a second time.
  withUnusableDatabase("DROP TABLE SensibleR", [&] {
    const StoredSettings stored = load(bars);
    EXPECT_TRUE(bars.changes.empty());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Bar 6 is SensibleR's first column, so moving it makes the store attempt a write.
    bars.values[6] = 20;
    store(bars, stored);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    bars.values[6] = 5;
  });
}

}  // namespace
}  // namespace tolvani::store
