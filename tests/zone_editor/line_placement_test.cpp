/*
 * These tests check placeLineAndArrow, which turns a direction and a 1-based line number into a
 * LinePlace: the visibility, the two end points and the arrow's left and top. Vertical lines run
 * from 0 to 65535 in y, and horizontal lines run from 0 to 65535 in x. An empty or negative slot
 * hides the line, while a direction outside 0 to 3 or a line outside 1 to 20 yields nullopt.
 */
#include "zone_editor/line_placement.h"

#include <gtest/gtest.h>

#include "tests/zone_editor/layer.h"

namespace tolvani::zone_editor {
namespace {

using testing::layer;

TEST(PlaceLineAndArrowTest, ArrowsStandOnTheOuterSideOfEachLine) {
  // Links slot 3 is 0 and slot 5 is -5; both count as empty.
  const auto lines = layer({27072, 26072, 0, 24072, -5}, {38399}, {25941, 24941}, {39679, 40679});
  const LinePlace verticalHidden{false, 0, 0, 0, 65535, 0, 0};
  const LinePlace horizontalHidden{false, 0, 0, 65535, 0, 0, 0};
  const struct {
    int direction, line;
    std::optional<LinePlace> place;
  } cases[] = {
      {Links, 1, LinePlace{true, 27072, 0, 27072, 65535, 26022, 100}},
      {Links, 2, LinePlace{true, 26072, 0, 26072, 65535, 25022, 100}},
      // An empty slot between lines hides its elements, the lines beyond it are placed.
      {Links, 3, verticalHidden},
      {Links, 4, LinePlace{true, 24072, 0, 24072, 65535, 23022, 100}},
      {Links, 5, verticalHidden},
      {Rechts, 1, LinePlace{true, 38399, 0, 38399, 65535, 38599, 100}},
      {Rechts, 2, verticalHidden},
      {Oben, 1, LinePlace{true, 0, 25941, 65535, 25941, 100, 24441}},
      {Oben, 2, LinePlace{true, 0, 24941, 65535, 24941, 100, 23441}},
      {Oben, 3, horizontalHidden},
      {Unten, 1, LinePlace{true, 0, 39679, 65535, 39679, 100, 39879}},
      {Unten, 2, LinePlace{true, 0, 40679, 65535, 40679, 100, 40879}},
      {Unten, 20, horizontalHidden},
      {4, 1, std::nullopt},
      {-1, 1, std::nullopt},
      {Links, 0, std::nullopt},
      {Links, 21, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeLineAndArrow(lines, c.direction, c.line), c.place)
        << "direction " << c.direction << " line " << c.line;
}

}  // namespace
}  // namespace tolvani::zone_editor
