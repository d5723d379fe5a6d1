#include "engine/filters.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvani::engine {
namespace {

struct FilterRun {
  Dejitter filter;
  std::string report;
  // Feeds raw positions with window n, minimum count m and tolerance t; returns the last result.
  std::int32_t with(const std::vector<std::int32_t>& raw, int n, int m = 0, int t = 0) {
    for (auto r : raw) filter.Entwackeln(r, n, m, t, &report);
    return filter.Gefiltert();
  }
};

// Slots 1..5 end as (100,1) (100,1) (102,1) (100,0) and slot 5 holding last, flagged
// when the first pass put the same value there.
std::vector<std::int32_t> fiveSlots(std::int32_t first5, std::int32_t last) {
  return {100, 100, 102, 5, first5, 100, 100, 102, 100, last};
}

TEST(Entwackeln, TalliesRunsOfRepeatedValuesAndReportsThem) {
  FilterRun l;
  EXPECT_EQ(l.with(fiveSlots(100, 100), 5), 100);
  // Rows: (100, 1), (102, 0), (100, 0); slot 4 is not flagged.
  EXPECT_EQ(l.report, "4 --- 1\r\n100  ---  1\r\n\r\n1 --- 100");
  EXPECT_EQ(l.filter.RingPos(), 5);
}

TEST(Entwackeln, StableValueReplacesRawOnlyWithinToleranceAndAboveMinimumCount) {
  struct Case {
    std::int32_t raw;
    int m;
    int t;
    std::int32_t expected;
  };
  const Case cases[] = {
      {103, 0, 5, 100},                    // within 5 of 100, one repeat > 0
      {103, 1, 5, 103},                    // one repeat is not more than 1
      {106, 0, 5, 106},                    // outside the tolerance
      {105, 0, 5, 100},                    // the bound belongs to the tolerance
      {95, 0, 5, 100},  {101, 0, 0, 101},  // tolerance 0: only the stable value itself
  };
  for (const auto& c : cases) {
    FilterRun l;
    // The last run writes raw unflagged into slot 5: rows (100, 1), (102, 0).
    EXPECT_EQ(l.with(fiveSlots(1, c.raw), 5, c.m, c.t), c.expected) << c.raw << " m " << c.m;
    EXPECT_EQ(l.report, "3 --- 2\r\n100  ---  1\r\n\r\n1 --- 100");
  }
}

TEST(Entwackeln, RestingStickBecomesOneLongRun) {
  FilterRun l;
  EXPECT_EQ(l.with(std::vector<std::int32_t>(20, 32767), 10), 32767);
  EXPECT_EQ(l.report, "10 --- 0\r\n32767  ---  9\r\n\r\n9 --- 32767");

  struct Case {
    int m;
    int t;
    std::int32_t expected;
  };
  for (const Case c : {Case{7, 3, 32767}, Case{8, 3, 32770}, Case{7, 2, 32770}}) {
    FilterRun further = l;
    EXPECT_EQ(further.with({32770}, 10, c.m, c.t), c.expected) << c.m << " " << c.t;
    EXPECT_EQ(further.report, "9 --- 1\r\n32767  ---  8\r\n\r\n8 --- 32767");
  }
}

TEST(Entwackeln, CasesThatAlwaysPassTheRawPosition) {
  // Window 1: the only row never repeats.
  FilterRun one;
  one.with(std::vector<std::int32_t>(5, 500), 1, 0, 1000);
  EXPECT_EQ(one.with({700}, 1, 0, 1000), 700);
  // Minimum count 15 with window 16: a run counts at most 15.
  FilterRun minimum;
  minimum.with(std::vector<std::int32_t>(40, 500), 16, 15, 1000);
  EXPECT_EQ(minimum.with({501}, 16, 15, 1000), 501);
  // A stick held at 0: the value 0 never counts.
  FilterRun null;
  EXPECT_EQ(null.with(std::vector<std::int32_t>(20, 0), 5, 0, 1000), 0);
  EXPECT_EQ(null.report, "5 --- 0\r\n\r\n0 --- 0");
  EXPECT_EQ(null.with({300}, 5, 0, 1000), 300);
}

TEST(Entwackeln, EqualRunsInLowerSlotsWin) {
  FilterRun l;
  // Slots 1..4: 200, 200, 300, 300 twice over, slot 5 unflagged: rows (200, 1), (300, 1).
  EXPECT_EQ(l.with({200, 200, 300, 300, 1, 200, 200, 300, 300, 290}, 5, 0, 100), 200);
  EXPECT_EQ(l.report, "4 --- 1\r\n200  ---  1\r\n300  ---  1\r\n\r\n1 --- 200");
}

TEST(Entwackeln, LoweringTheWindowWrapsTheRingToSlotOne) {
  FilterRun l;
  l.with(std::vector<std::int32_t>(25, 1), 30);
  EXPECT_EQ(l.filter.RingPos(), 25);
  l.with({7}, 10);
  EXPECT_EQ(l.filter.RingPos(), 1);
  EXPECT_EQ(l.filter.slot(1).value, 7);
  l.with({8}, 10);
  EXPECT_EQ(l.filter.RingPos(), 2);
  // A window beyond the ring's 30 slots is read as 30.
  l.with({9}, 99);
  EXPECT_EQ(l.filter.RingPos(), 3);
}

}  // namespace
}  // namespace tolvani::engine
