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
  int filterValue(int index) const override { return values[static_cast<std::size_t>(index)]; }
  void setFilterValue(int index, int value) override {
    auto& v = values[static_cast<std::size_t>(index)];
    if (v == value) return;
    v = value;
    changes.push_back(std::to_string(index) + "=" + std::to_string(value));
  }
  int repeatInterval() const override { return repeat; }
  void setRepeatInterval(int value) override {
    if (repeat == value) return;
    repeat = value;
    changes.push_back("-1=" + std::to_string(value));
  }

  std::array<int, 12> values{};
  int repeat = 0;
  std::vector<std::string> changes;
};

// The twin procedures differ in their table, their bars and the repeat interval.
struct Twin {
  const char* name;
  void (*procedure)(platform::DialogService&, const SchemaOrt&, FilterBars&, int);
  const char* table;
  std::array<int, 6> bars;  // in the order of columns 1..6
  bool repeat;
};

const Twin kTwins[] = {
    {"Links", SensibleLesenSchreiben, "Sensible", {0, 2, 1, 3, 4, 5}, true},
    {"Rechts", SensibleRLesenSchreiben, "SensibleR", {6, 8, 7, 9, 10, 11}, false},
};

class FilterSettingsTest : public StoreFixture, public ::testing::WithParamInterface<Twin> {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    ASSERT_TRUE(SchemaSpeichern(dialogs, {state.DatenbankPfad, "O'Neil"}, ""));
    schema = "O'Neil";
  }
  const Twin& twin() const { return GetParam(); }
  void run(FakeBars& bars, int mode) { twin().procedure(dialogs, ort(), bars, mode); }
  std::size_t rowCount() { return db().select(twin().table, {{"Schemaname", "O'Neil"}}).count(); }
  std::size_t columns() const { return twin().repeat ? 7 : 6; }
  // Sets every stored value of the row, in column order.
  void storeRow(const std::vector<Value>& values) {
    auto d = db();
    auto rs = d.select(twin().table, {{"Schemaname", "O'Neil"}});
    for (std::size_t i = 0; i < columns(); ++i) rs.set(static_cast<int>(i + 1), values[i]);
    rs.update();
  }
  void setBars(FakeBars& bars, const std::vector<int>& values) {
    for (std::size_t i = 0; i < 6; ++i)
      bars.values[static_cast<std::size_t>(twin().bars[i])] = values[i];
    if (twin().repeat) bars.repeat = values[6];
  }
  std::vector<int> barsInColumnOrder(const FakeBars& bars) const {
    std::vector<int> out;
    for (int b : twin().bars) out.push_back(bars.values[static_cast<std::size_t>(b)]);
    if (twin().repeat) out.push_back(bars.repeat);
    return out;
  }
  std::vector<int> rowInColumnOrder() {
    auto d = db();
    auto rs = d.select(twin().table, {{"Schemaname", "O'Neil"}});
    std::vector<int> out;
    for (std::size_t i = 0; i < columns(); ++i)
      out.push_back(static_cast<int>(rs.get(static_cast<int>(i + 1)).toInt()));
    return out;
  }
  std::vector<int> trimmed(std::vector<int> v) const {
    v.resize(columns());
    return v;
  }
};

TEST_P(FilterSettingsTest, FirstRunGetsDefaultsAndTheStopKeepsTheBars) {
  FakeBars bars;
  bars.repeat = 77;
  run(bars, 0);
  const auto& b = twin().bars;
  EXPECT_EQ(bars.changes, (std::vector<std::string>{
                              std::to_string(b[0]) + "=30", std::to_string(b[1]) + "=30",
                              std::to_string(b[4]) + "=400", std::to_string(b[5]) + "=400"}));
  EXPECT_EQ(bars.repeat, 77);
  ASSERT_EQ(rowCount(), 1u);
  EXPECT_EQ(rowInColumnOrder(), trimmed({30, 30, 0, 0, 400, 400, 0}));

  // Values at the edges of the bars survive a stop and the next load.
  setBars(bars, {1, 30, 15, 0, 1000, 0, 500});
  run(bars, 1);
  EXPECT_EQ(rowCount(), 1u);
  EXPECT_EQ(rowInColumnOrder(), trimmed({1, 30, 15, 0, 1000, 0, 500}));
  FakeBars next;
  run(next, 0);
  EXPECT_EQ(barsInColumnOrder(next), trimmed({1, 30, 15, 0, 1000, 0, 500}));

  // Equal values raise no change handler.
  next.changes.clear();
  run(next, 0);
  EXPECT_TRUE(next.changes.empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(FilterSettingsTest, AStopWithoutARowAddsOneAndLeavesTheBars) {
  FakeBars bars;
  setBars(bars, {5, 6, 7, 8, 9, 10, 11});
  run(bars, 1);
  EXPECT_EQ(rowCount(), 1u);
  EXPECT_EQ(rowInColumnOrder(), trimmed({5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(bars.changes.empty());
}

TEST_P(FilterSettingsTest, BrokenStoredValuesAreBroughtIntoTheBarsRanges) {
  FakeBars warmup;
  run(warmup, 0);
  storeRow({0, 99, Value(), -5, 5000, "abc", 900});
  FakeBars bars;
  run(bars, 0);
  EXPECT_EQ(barsInColumnOrder(bars), trimmed({1, 30, 0, 0, 1000, 400, 500}));
  storeRow({Value(), Value(), 16, 3, -1, Value(), Value()});
  run(bars, 0);
  EXPECT_EQ(barsInColumnOrder(bars), trimmed({30, 30, 15, 3, 0, 400, 0}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(FilterSettingsTest, AnUnusableDatabaseIsReportedAndTheBarsStay) {
  FakeBars bars;
  setBars(bars, {5, 6, 7, 8, 9, 10, 11});
  withUnusableDatabase(std::string("DROP TABLE ") + twin().table, [&] {
    run(bars, 0);
    run(bars, 1);
    EXPECT_TRUE(bars.changes.empty());
    EXPECT_EQ(dialogs.shown.size(), 2u);
  });
}

INSTANTIATE_TEST_SUITE_P(Sticks, FilterSettingsTest, ::testing::ValuesIn(kTwins),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tolvani::store
