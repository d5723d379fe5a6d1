#include "zone_editor/hit_test.h"

#include <gtest/gtest.h>

#include "tests/zone_editor/ebene.h"

namespace tolvani::zone_editor {
namespace {

using testing::ebene;
using testing::standard;

struct Klick {
  std::int32_t x, y;
  ZonenTreffer treffer;
};

void pruefen(const EbenenLinien& linien, const std::vector<Klick>& klicks) {
  for (const auto& k : klicks)
    EXPECT_EQ(BereichSuchen(linien, k.x, k.y), k.treffer) << "x " << k.x << " y " << k.y;
}

TEST(BereichSuchenTest, DefaultLinesOnBothSidesAndOnTheLines) {
  const ZonenTreffer mitte{{0, 0, 0, 0}, {27072, 38399 - 27072, 25941, 39679 - 25941}};
  const ZonenTreffer obenLinks{{27072, 0, 25941, 0}, {0, 27072, 0, 25941}};
  const ZonenTreffer untenRechts{{0, 38399, 0, 39679},
                                 {38399, 66000 - 38399, 39679, 66000 - 39679}};
  pruefen(standard(), {
                          {30000, 30000, mitte},
                          // Line 1 of the near sides belongs to the centre field...
                          {27072, 25941, mitte},
                          {38398, 39678, mitte},
                          {100, 100, obenLinks},
                          {0, 0, obenLinks},
                          {27071, 25940, obenLinks},
                          // A point off the square lies in the outermost zone, never in none.
                          {-1, -40, obenLinks},
                          // ...line 1 of the far sides to the zone beyond it.
                          {38399, 39679, untenRechts},
                          {65535, 65535, untenRechts},
                          {38399, 30000, {{0, 38399, 0, 0}, {38399, 27601, 25941, 13738}}},
                          {30000, 39679, {{0, 0, 0, 39679}, {27072, 11327, 39679, 26321}}},
                          {100, 65535, {{27072, 0, 0, 39679}, {0, 27072, 39679, 26321}}},
                      });
}

TEST(BereichSuchenTest, SeveralLinesPerSide) {
  const auto linien =
      ebene({27072, 20000, 10000}, {38399, 45000, 55000}, {25941, 15000, 5000}, {39679, 50000});
  // The centre row, for the horizontal cases.
  const std::int32_t y = 30000;
  auto zeile = [](std::int32_t links, std::int32_t rechts, std::int32_t left, std::int32_t width) {
    return ZonenTreffer{{links, rechts, 0, 0}, {left, width, 25941, 13738}};
  };
  pruefen(linien, {
                      // A point on a near line belongs to the zone inside it.
                      {20000, y, zeile(27072, 0, 20000, 7072)},
                      {27071, y, zeile(27072, 0, 20000, 7072)},
                      {10000, y, zeile(20000, 0, 10000, 10000)},
                      {9999, y, zeile(10000, 0, 0, 10000)},
                      {-5, y, zeile(10000, 0, 0, 10000)},
                      // On the far side line 1 starts the first zone; further lines end theirs.
                      {38399, y, zeile(0, 38399, 38399, 6601)},
                      {45000, y, zeile(0, 38399, 38399, 6601)},
                      {45001, y, zeile(0, 45000, 45000, 10000)},
                      {55000, y, zeile(0, 45000, 45000, 10000)},
                      {55001, y, zeile(0, 55000, 55000, 11000)},
                      // The vertical axis runs the same search.
                      {30000, 15000, {{0, 0, 25941, 0}, {27072, 11327, 15000, 10941}}},
                      {30000, 50001, {{0, 0, 0, 50000}, {27072, 11327, 50000, 16000}}},
                      // Corners carry a key on both axes.
                      {0, 0, {{10000, 0, 5000, 0}, {0, 10000, 0, 5000}}},
                      {65535, 50000, {{0, 55000, 0, 39679}, {55000, 11000, 39679, 10321}}},
                  });
}

TEST(AchseDurchsuchenTest, WalkPastTheLastSlotEndsAtTheEdge) {
  SeitenLinien nah{};
  SeitenLinien fern{};
  for (std::int32_t k = 1; k <= 20; ++k) {
    nah[k] = 42000 - 2000 * k;
    fern[k] = 40000 + 1000 * k;
  }
  SeitenLinien nurEins{};
  nurEins[1] = 30000;
  EXPECT_EQ(AchseDurchsuchen(1000, nah, fern), (AchsenBereich{0, 2000, 2000, 0}));
  EXPECT_EQ(AchseDurchsuchen(-1, nah, fern), (AchsenBereich{0, 2000, 2000, 0}));
  EXPECT_EQ(AchseDurchsuchen(2000, nah, fern), (AchsenBereich{2000, 2000, 4000, 0}));
  EXPECT_EQ(AchseDurchsuchen(65535, nurEins, fern), (AchsenBereich{60000, 6000, 0, 60000}));
  EXPECT_EQ(AchseDurchsuchen(60000, nurEins, fern), (AchsenBereich{59000, 1000, 0, 59000}));
}

TEST(LiveHervorhebungTest, MovesOnlyWhenTheZoneChanges) {
  LiveHervorhebung live;
  const auto linien = standard();
  const Rechteck mitte{27072, 11327, 25941, 13738};
  const Rechteck rechts{38399, 27601, 25941, 13738};

  EXPECT_EQ(live.BereichFestlegen2(linien, 30000, 30000), mitte);
  EXPECT_EQ(live.BereichFestlegen2(linien, 31000, 32000), std::nullopt);
  EXPECT_EQ(live.BereichFestlegen2(linien, 38399, 32000), rechts);
  EXPECT_EQ(live.BereichFestlegen2(linien, 40000, 32000), std::nullopt);
  EXPECT_EQ(live.BereichFestlegen2(linien, 30000, 30000), mitte);

  // A reopened editor places the highlight again over the same zone.
  live.vergessen();
  EXPECT_EQ(live.BereichFestlegen2(linien, 30000, 30000), mitte);

  // Another layer's lines are searched from the next test on.
  const auto andere = ebene({31000}, {38399}, {25941}, {39679});
  EXPECT_EQ(live.BereichFestlegen2(andere, 30000, 30000), (Rechteck{0, 31000, 25941, 13738}));
}

}  // namespace
}  // namespace tolvani::zone_editor
