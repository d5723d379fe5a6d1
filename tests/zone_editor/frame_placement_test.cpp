#include "zone_editor/frame_placement.h"

#include <gtest/gtest.h>

namespace tolvani::zone_editor {
namespace {

TEST(AktionsrahmenPlatzierenTest, FrameStaysNearThePointerAndOnTheSquare) {
  const double breite = 20000;
  const double hoehe = 15000;
  const struct {
    double x, y;
    RahmenPlatz platz;
  } cases[] = {
      {5000, 10000, {0, 10000}},        {12000, 33000, {2000, 33000}},
      {11999.5, 33000.5, {0, 18000.5}}, {55000, 60000, {45000, 45000}},
      {55000.5, 20000, {45535, 20000}}, {60000, 40000, {45535, 25000}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AktionsrahmenPlatzieren(c.x, c.y, breite, hoehe), c.platz) << c.x << " " << c.y;
}

}  // namespace
}  // namespace tolvani::zone_editor
