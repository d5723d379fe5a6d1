#include "zone_editor/hit_test.h"

#include <gtest/gtest.h>

#include "tests/zone_editor/layer.h"

namespace tolvani::zone_editor {
namespace {

using testing::layer;
using testing::standard;

struct Click {
  std::int32_t x, y;
  ZoneHit hit;
};

void check(const EbenenLinien& lines, const std::vector<Click>& clicks) {
  for (const auto& k : clicks)
    EXPECT_EQ(findZone(lines, k.x, k.y), k.hit) << "x " << k.x << " y " << k.y;
}

TEST(FindZoneTest, DefaultLinesOnBothSidesAndOnTheLines) {
  const ZoneHit centre{{0, 0, 0, 0}, {27072, 38399 - 27072, 25941, 39679 - 25941}};
  const ZoneHit topLeft{{27072, 0, 25941, 0}, {0, 27072, 0, 25941}};
  const ZoneHit bottomRight{{0, 38399, 0, 39679},
                            {38399, 66000 - 38399, 39679, 66000 - 39679}};
  check(standard(), {
                          {30000, 30000, centre},
                          // Line 1 of the near sides belongs to the centre field...
                          {27072, 25941, centre},
                          {38398, 39678, centre},
                          {100, 100, topLeft},
                          {0, 0, topLeft},
                          {27071, 25940, topLeft},
                          // A point off the square lies in the outermost zone, never in none.
                          {-1, -40, topLeft},
                          // ...line 1 of the far sides to the zone beyond it.
                          {38399, 39679, bottomRight},
                          {65535, 65535, bottomRight},
                          {38399, 30000, {{0, 38399, 0, 0}, {38399, 27601, 25941, 13738}}},
                          {30000, 39679, {{0, 0, 0, 39679}, {27072, 11327, 39679, 26321}}},
                          {100, 65535, {{27072, 0, 0, 39679}, {0, 27072, 39679, 26321}}},
                      });
}

TEST(FindZoneTest, SeveralLinesPerSide) {
  const auto lines =
      layer({27072, 20000, 10000}, {38399, 45000, 55000}, {25941, 15000, 5000}, {39679, 50000});
  // The centre row, for the horizontal cases.
  const std::int32_t y = 30000;
  auto row = [](std::int32_t leftKey, std::int32_t rightKey, std::int32_t left,
                std::int32_t width) {
    return ZoneHit{{leftKey, rightKey, 0, 0}, {left, width, 25941, 13738}};
  };
  check(lines, {
                      // A point on a near line belongs to the zone inside it.
                      {20000, y, row(27072, 0, 20000, 7072)},
                      {27071, y, row(27072, 0, 20000, 7072)},
                      {10000, y, row(20000, 0, 10000, 10000)},
                      {9999, y, row(10000, 0, 0, 10000)},
                      {-5, y, row(10000, 0, 0, 10000)},
                      // On the far side line 1 starts the first zone; further lines end theirs.
                      {38399, y, row(0, 38399, 38399, 6601)},
                      {45000, y, row(0, 38399, 38399, 6601)},
                      {45001, y, row(0, 45000, 45000, 10000)},
                      {55000, y, row(0, 45000, 45000, 10000)},
                      {55001, y, row(0, 55000, 55000, 11000)},
                      // The vertical axis runs the same search.
                      {30000, 15000, {{0, 0, 25941, 0}, {27072, 11327, 15000, 10941}}},
                      {30000, 50001, {{0, 0, 0, 50000}, {27072, 11327, 50000, 16000}}},
                      // Corners carry a key on both axes.
                      {0, 0, {{10000, 0, 5000, 0}, {0, 10000, 0, 5000}}},
                      {65535, 50000, {{0, 55000, 0, 39679}, {55000, 11000, 39679, 10321}}},
                  });
}

TEST(SearchAxisTest, WalkPastTheLastSlotEndsAtTheEdge) {
  SideLines near{};
  SideLines far{};
  for (std::int32_t k = 1; k <= 20; ++k) {
    near[k] = 42000 - 2000 * k;
    far[k] = 40000 + 1000 * k;
  }
  SideLines onlyOne{};
  onlyOne[1] = 30000;
  EXPECT_EQ(searchAxis(1000, near, far), (AxisStrip{0, 2000, 2000, 0}));
  EXPECT_EQ(searchAxis(-1, near, far), (AxisStrip{0, 2000, 2000, 0}));
  EXPECT_EQ(searchAxis(2000, near, far), (AxisStrip{2000, 2000, 4000, 0}));
  EXPECT_EQ(searchAxis(65535, onlyOne, far), (AxisStrip{60000, 6000, 0, 60000}));
  EXPECT_EQ(searchAxis(60000, onlyOne, far), (AxisStrip{59000, 1000, 0, 59000}));
}

TEST(LiveHighlightTest, MovesOnlyWhenTheZoneChanges) {
  LiveHighlight live;
  const auto lines = standard();
  const Rect centre{27072, 11327, 25941, 13738};
  const Rect rightKey{38399, 27601, 25941, 13738};

  EXPECT_EQ(live.BereichFestlegen2(lines, 30000, 30000), centre);
  EXPECT_EQ(live.BereichFestlegen2(lines, 31000, 32000), std::nullopt);
  EXPECT_EQ(live.BereichFestlegen2(lines, 38399, 32000), rightKey);
  EXPECT_EQ(live.BereichFestlegen2(lines, 40000, 32000), std::nullopt);
  EXPECT_EQ(live.BereichFestlegen2(lines, 30000, 30000), centre);

  // A reopened editor places the highlight again over the same zone.
  live.forget();
  EXPECT_EQ(live.BereichFestlegen2(lines, 30000, 30000), centre);

  // Another layer's lines are searched from the next test on.
  const auto other = layer({31000}, {38399}, {25941}, {39679});
  EXPECT_EQ(live.BereichFestlegen2(other, 30000, 30000), (Rect{0, 31000, 25941, 13738}));
}

}  // namespace
}  // namespace tolvani::zone_editor
