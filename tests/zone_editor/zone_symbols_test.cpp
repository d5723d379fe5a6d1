#include "zone_editor/zone_symbols.h"

#include <gtest/gtest.h>

#include "zone_editor/colours.h"

namespace tolvani::zone_editor {
namespace {

using D = Durchgang;

TEST(ZonenKastenTest, ZonesOfEveryPassReachTheEdges) {
  const Linienlisten linien{{{27072, 20000, 10000}, {38399, 45000}, {25941, 15000}, {39679}}};
  const Linienlisten nurMitte{{{27072}, {38399}, {25941}, {39679}}};
  const Kasten mitte{27072, 25941, 38399, 39679};
  const struct {
    Linienlisten linien;
    Durchgang durchgang;
    std::array<std::int32_t, 4> schluessel;
    std::optional<Kasten> kasten;
  } cases[] = {
      {linien, D::Mitte, {0, 0, 0, 0}, mitte},
      // Beside the centre field a zone spans from upper to lower line 1.
      {linien, D::Links, {27072, 0, 0, 0}, Kasten{20000, 25941, 27072, 39679}},
      {linien, D::Links, {10000, 0, 0, 0}, Kasten{0, 25941, 10000, 39679}},
      {nurMitte, D::Links, {27072, 0, 0, 0}, Kasten{0, 25941, 27072, 39679}},
      {linien, D::Rechts, {0, 38399, 0, 0}, Kasten{38399, 25941, 45000, 39679}},
      {linien, D::Rechts, {0, 45000, 0, 0}, Kasten{45000, 25941, 65535, 39679}},
      // A side key that matches no line is drawn as that side's outermost zone.
      {linien, D::Links, {12345, 0, 0, 0}, Kasten{0, 25941, 10000, 39679}},
      {linien, D::Rechts, {0, 50000, 0, 0}, Kasten{45000, 25941, 65535, 39679}},
      // Corners and the rows above and below the centre field.
      {linien, D::Links, {20000, 0, 15000, 0}, Kasten{10000, 0, 20000, 15000}},
      {linien, D::Links, {27072, 0, 25941, 0}, Kasten{20000, 15000, 27072, 25941}},
      {linien, D::Rechts, {0, 38399, 0, 39679}, Kasten{38399, 39679, 45000, 65535}},
      {linien, D::Mitte, {0, 0, 25941, 0}, Kasten{27072, 15000, 38399, 25941}},
      {linien, D::Mitte, {0, 0, 0, 39679}, Kasten{27072, 39679, 38399, 65535}},
      // Keys on both vertical sides: Oben counts in the side passes, Unten in the middle.
      {linien, D::Links, {27072, 0, 15000, 39679}, Kasten{20000, 0, 27072, 15000}},
      {linien, D::Mitte, {0, 0, 15000, 39679}, Kasten{27072, 39679, 38399, 65535}},
      {linien, D::Mitte, {0, 0, 25941, -5}, Kasten{27072, 15000, 38399, 25941}},
      // A vertical key that matches no line has no box.
      {linien, D::Links, {27072, 0, 12345, 0}, std::nullopt},
      {linien, D::Rechts, {0, 38399, 0, 12345}, std::nullopt},
      {linien, D::Mitte, {0, 0, 0, 12345}, std::nullopt},
      {Linienlisten{{{27072}, {}, {25941}, {39679}}}, D::Mitte, {0, 0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZonenKasten(c.durchgang, c.schluessel, c.linien), c.kasten)
        << static_cast<int>(c.durchgang) << " " << c.schluessel[0] << " " << c.schluessel[1] << " "
        << c.schluessel[2] << " " << c.schluessel[3];
  }
}

TEST(LinienlistenLesenTest, EachDirectionEndsAtItsFirstEmptyRowAndTheMaskRowIsNoLine) {
  store::LinienZeilen zeilen{};
  for (std::size_t k = 1; k <= 19; ++k) zeilen[k][1] = {50000 - static_cast<std::int32_t>(k), 0, 0, 0};
  zeilen[1][1] = {27000, 38000, 25000, 39000};
  zeilen[2][1][1] = 40000;
  zeilen[4][1][1] = 45000;  // beyond the gap in row 3
  zeilen[20][1][0] = 7;      // the layer-off mask
  zeilen[1][0] = {1, 2, 3, 4};
  const Linienlisten listen = LinienlistenLesen(zeilen, 1);
  EXPECT_EQ(listen[0].size(), 19u);
  EXPECT_EQ(listen[0].back(), 50000 - 19);
  EXPECT_EQ(listen[1], (std::vector<std::int32_t>{38000, 40000}));
  EXPECT_EQ(listen[2], (std::vector<std::int32_t>{25000}));
  EXPECT_EQ(LinienlistenLesen(zeilen, 0)[3], (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(LinienlistenLesen(zeilen, 3)[0].empty());
}

TEST(SymbolBildenTest, KindColourAndRoundedSizes) {
  // w 11327, h 13738: centre (32735.5, 32810) and r 2831.75, qw 2831.75, qh 3434.5.
  const Kasten mitte{27072, 25941, 38399, 39679};
  const Kreis kreis{32736, 32810, 2832};
  const struct {
    std::string aktion;
    std::optional<Symbol> symbol;
  } cases[] = {
      {"0,2,5,20", Symbol{kreis, kBlau}},
      {"1,1", Symbol{kreis, kGruen}},
      {"5,2,120,80", Symbol{kreis, kGelb}},
      {"2,0,13,0,0", Symbol{Viereck{{29904, 29375, 35568, 36243}}, kRot}},
      {"4", Symbol{Kreuz{mitte}, kRot}},
      {"3", std::nullopt},
      {"", std::nullopt},
      {"9", std::nullopt},
      {"x0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolBilden(c.aktion, mitte), c.symbol) << c.aktion;

  // Halves go to the even neighbour, downward here.
  EXPECT_EQ(SymbolBilden("0", Kasten{0, 0, 5, 5}), (Symbol{Kreis{2, 2, 1}, kBlau}));
  EXPECT_EQ(SymbolBilden("2", Kasten{0, 0, 10, 6}), (Symbol{Viereck{{2, 2, 6, 6}}, kRot}));
}

}  // namespace
}  // namespace tolvani::zone_editor
