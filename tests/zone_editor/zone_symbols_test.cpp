#include "zone_editor/zone_symbols.h"

#include <gtest/gtest.h>

#include "zone_editor/colours.h"

namespace tolvani::zone_editor {
namespace {

using D = Pass;

TEST(ZoneBoxTest, ZonesOfEveryPassReachTheEdges) {
  const LineLists lines{{{27072, 20000, 10000}, {38399, 45000}, {25941, 15000}, {39679}}};
  const LineLists centreOnly{{{27072}, {38399}, {25941}, {39679}}};
  const Box centre{27072, 25941, 38399, 39679};
  const struct {
    LineLists lines;
    Pass pass;
    std::array<std::int32_t, 4> key;
    std::optional<Box> box;
  } cases[] = {
      {lines, D::Centre, {0, 0, 0, 0}, centre},
      // Beside the centre field a zone spans from upper to lower line 1.
      {lines, D::Left, {27072, 0, 0, 0}, Box{20000, 25941, 27072, 39679}},
      {lines, D::Left, {10000, 0, 0, 0}, Box{0, 25941, 10000, 39679}},
      {centreOnly, D::Left, {27072, 0, 0, 0}, Box{0, 25941, 27072, 39679}},
      {lines, D::Right, {0, 38399, 0, 0}, Box{38399, 25941, 45000, 39679}},
      {lines, D::Right, {0, 45000, 0, 0}, Box{45000, 25941, 65535, 39679}},
      // A side key that matches no line is drawn as that side's outermost zone.
      {lines, D::Left, {12345, 0, 0, 0}, Box{0, 25941, 10000, 39679}},
      {lines, D::Right, {0, 50000, 0, 0}, Box{45000, 25941, 65535, 39679}},
      // Corners and the rows above and below the centre field.
      {lines, D::Left, {20000, 0, 15000, 0}, Box{10000, 0, 20000, 15000}},
      {lines, D::Left, {27072, 0, 25941, 0}, Box{20000, 15000, 27072, 25941}},
      {lines, D::Right, {0, 38399, 0, 39679}, Box{38399, 39679, 45000, 65535}},
      {lines, D::Centre, {0, 0, 25941, 0}, Box{27072, 15000, 38399, 25941}},
      {lines, D::Centre, {0, 0, 0, 39679}, Box{27072, 39679, 38399, 65535}},
      // Keys on both vertical sides: Oben counts in the side passes, Unten in the middle.
      {lines, D::Left, {27072, 0, 15000, 39679}, Box{20000, 0, 27072, 15000}},
      {lines, D::Centre, {0, 0, 15000, 39679}, Box{27072, 39679, 38399, 65535}},
      {lines, D::Centre, {0, 0, 25941, -5}, Box{27072, 15000, 38399, 25941}},
      // A vertical key that matches no line has no box.
      {lines, D::Left, {27072, 0, 12345, 0}, std::nullopt},
      {lines, D::Right, {0, 38399, 0, 12345}, std::nullopt},
      {lines, D::Centre, {0, 0, 0, 12345}, std::nullopt},
      {LineLists{{{27072}, {}, {25941}, {39679}}}, D::Centre, {0, 0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zoneBox(c.pass, c.key, c.lines), c.box)
        << static_cast<int>(c.pass) << " " << c.key[0] << " " << c.key[1] << " "
        << c.key[2] << " " << c.key[3];
  }
}

TEST(ReadLineListsTest, EachDirectionEndsAtItsFirstEmptyRowAndTheMaskRowIsNoLine) {
  store::LineRows rows{};
  for (std::size_t k = 1; k <= 19; ++k) rows[k][1] = {50000 - static_cast<std::int32_t>(k), 0, 0, 0};
  rows[1][1] = {27000, 38000, 25000, 39000};
  rows[2][1][1] = 40000;
  rows[4][1][1] = 45000;  // beyond the gap in row 3
  rows[20][1][0] = 7;      // the layer-off mask
  rows[1][0] = {1, 2, 3, 4};
  const LineLists listen = readLineLists(rows, 1);
  EXPECT_EQ(listen[0].size(), 19u);
  EXPECT_EQ(listen[0].back(), 50000 - 19);
  EXPECT_EQ(listen[1], (std::vector<std::int32_t>{38000, 40000}));
  EXPECT_EQ(listen[2], (std::vector<std::int32_t>{25000}));
  EXPECT_EQ(readLineLists(rows, 0)[3], (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(readLineLists(rows, 3)[0].empty());
}

TEST(BuildSymbolTest, KindColourAndRoundedSizes) {
  // w 11327, h 13738: centre (32735.5, 32810) and r 2831.75, qw 2831.75, qh 3434.5.
  const Box centre{27072, 25941, 38399, 39679};
  const Circle circle{32736, 32810, 2832};
  const struct {
    std::string action;
    std::optional<Symbol> symbol;
  } cases[] = {
      {"0,2,5,20", Symbol{circle, kBlue}},
      {"1,1", Symbol{circle, kGreen}},
      {"5,2,120,80", Symbol{circle, kYellow}},
      {"2,0,13,0,0", Symbol{Square{{29904, 29375, 35568, 36243}}, kRed}},
      {"4", Symbol{Cross{centre}, kRed}},
      {"3", std::nullopt},
      {"", std::nullopt},
      {"9", std::nullopt},
      {"x0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(buildSymbol(c.action, centre), c.symbol) << c.action;

  // Halves go to the even neighbour, downward here.
  EXPECT_EQ(buildSymbol("0", Box{0, 0, 5, 5}), (Symbol{Circle{2, 2, 1}, kBlue}));
  EXPECT_EQ(buildSymbol("2", Box{0, 0, 10, 6}), (Symbol{Square{{2, 2, 6, 6}}, kRed}));
}

}  // namespace
}  // namespace tolvani::zone_editor
