/*
 * These tests check the line arithmetic of the zone editor without an editor window: where newLine
 * puts the next line of a direction or why it refuses, how countLines counts, when lineHit lets a
 * press reach a line, and where dragLine holds a dragged line. Each layer is built by layer(),
 * which fills slots from 1, so line numbers here are 1-based. dragLine returns a LineDrag of the
 * position and whether a neighbour or an edge held the line.
 */
#include "zone_editor/line_moves.h"

#include <gtest/gtest.h>

#include "tests/zone_editor/layer.h"

namespace tolvani::zone_editor {
namespace {

using testing::layer;
using testing::List;

// Builds 19 positions first, first + step, and so on, filling a direction up to its cap;
// nineteen(28000, 1000) ends at 46000.
List nineteen(std::int32_t first, std::int32_t step) {
  List l;
  for (std::int32_t k = 0; k < 19; ++k) l.push_back(first + k * step);
  return l;
}

TEST(NewLineTest, ANewLineKeepsToTheLimits) {
  const struct {
    EbenenLinien lines;
    Richtung direction;
    std::optional<std::int32_t> added;
  } cases[] = {
      {layer({27072, 1501}, {38399}, {25941}, {39679}), Links, 501},
      {layer({27072, 1500}, {38399}, {25941}, {39679}), Links, std::nullopt},
      {layer({27072}, {38399}, {25941, 1501}, {39679}), Oben, 501},
      {layer({27072}, {38399}, {25941, 1500}, {39679}), Oben, std::nullopt},
      {layer({27072}, {38399, 64034}, {25941}, {39679}), Rechts, 65034},
      {layer({27072}, {38399, 64035}, {25941}, {39679}), Rechts, std::nullopt},
      {layer({27072}, {38399}, {25941}, {39679, 64034}), Unten, 65034},
      {layer({27072}, {38399}, {25941}, {39679, 64035}), Unten, std::nullopt},
      {layer({27072}, {38399}, {25941}, {39679}), Rechts, 39399},
      {layer({27072}, nineteen(28000, 1000), {25941}, {39679}), Rechts, std::nullopt},
      {layer({27072}, {}, {25941}, {39679}), Rechts, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(newLine(c.lines, c.direction), c.added) << c.direction;
}

// Links counts 1 although 20000 follows, because slot 2 is empty.
TEST(CountLinesTest, CountsUpToTheFirstEmptySlot) {
  const auto lines = layer({27072, 0, 20000}, {}, {1, 2, 3}, nineteen(40000, 1000));
  EXPECT_EQ(countLines(lines, Links), 1);
  EXPECT_EQ(countLines(lines, Rechts), 0);
  EXPECT_EQ(countLines(lines, Oben), 3);
  EXPECT_EQ(countLines(lines, Unten), 19);
}

// The reach is strictly under 200: 9800 is exactly 200 away and misses, while 9800.5 hits. The
// pointer must also lie beyond 200, so position 300 misses at 200 though only 100 away.
TEST(LineHitTest, WithinTwoHundredAndAwayFromTheEdge) {
  const struct {
    std::int32_t position;
    double pointer;
    bool hit;
  } cases[] = {
      {10000, 9801, true},  {10000, 9800, false},  {10000, 9800.5, true},
      {10000, 10199, true}, {10000, 10200, false}, {300, 200, false},
      {300, 200.5, true},   {0, 150, false},       {0, 199, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lineHit(c.position, c.pointer), c.hit) << c.position << " " << c.pointer;
}

TEST(DragLineTest, NeighboursAndEdgesHoldTheLine) {
  // Links has lines at 27072, 20000 and 10000, and Rechts has a second line at 45000, so every
  // case has an inner and an outer neighbour.
  const auto lines = layer({27072, 20000, 10000}, {38399, 45000}, {25941}, {39679, 50000});
  const struct {
    Richtung direction;
    int line;
    double pointer;
    LineDrag drag;
  } cases[] = {
      // Line 1 stays 501 inside line 1 of the opposite direction once the pointer passes 500.
      {Links, 1, 38000, {37898, true}},
      {Links, 1, 37899.5, {37898, true}},
      {Links, 1, 37899, {37899, false}},
      {Links, 1, 37898.5, {37898, false}},
      {Links, 1, 20499, {20501, true}},
      {Links, 1, 20500, {20500, false}},
      {Links, 2, 26600, {26571, true}},
      {Links, 2, 10400, {10501, true}},
      {Links, 3, 19600, {19499, true}},
      // The outermost line keeps 500 from the edges, and more at the far sides.
      {Links, 3, 499, {501, true}},
      {Links, 3, 500, {500, false}},
      {Links, 3, 500.5, {500, false}},
      {Links, 3, 501.5, {502, false}},
      {Rechts, 1, 27500, {27573, true}},
      {Rechts, 1, 44600, {44499, true}},
      {Rechts, 2, 38800, {38900, true}},
      {Rechts, 2, 65001, {64999, true}},
      {Rechts, 2, 65000, {65000, false}},
      {Oben, 1, 39500, {39178, true}},
      {Oben, 1, 100, {501, true}},
      {Oben, 1, 3000, {3000, false}},
      {Unten, 1, 26000, {26442, true}},
      {Unten, 1, 49600, {49499, true}},
      {Unten, 2, 64536, {64534, true}},
      {Unten, 2, 64535.5, {64534, true}},
      {Unten, 2, 64535, {64535, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dragLine(lines, c.direction, c.line, c.pointer), c.drag)
        << c.direction << " line " << c.line << " at " << c.pointer;
}

TEST(DragLineTest, InnerTestComesFirstAndLineNineteenMeetsTheEdge) {
  // Lines closer than the rules allow: both tests hold, the inner one wins.
  EXPECT_EQ(dragLine(layer({2000, 1600, 1200}, {38399}, {25941}, {39679}), Links, 2, 1600),
            (LineDrag{1499, true}));
  const auto full = layer({27072}, nineteen(28000, 2000), {25941}, {39679});
  EXPECT_EQ(dragLine(full, Rechts, 19, 65200), (LineDrag{64999, true}));
  EXPECT_EQ(dragLine(full, Rechts, 19, 64500), (LineDrag{64500, false}));
}

}  // namespace
}  // namespace tolvani::zone_editor
