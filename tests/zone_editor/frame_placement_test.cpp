#include "zone_editor/frame_placement.h"

#include <gtest/gtest.h>

namespace tolvani::zone_editor {
namespace {

TEST(PlaceActionFrameTest, FrameStaysNearThePointerAndWholeOnTheSquare) {
  const struct {
    double width, height, x, y;
    FramePlace place;
  } cases[] = {
      // A frame narrower than the strips at the edges.
      {20000, 15000, 5000, 10000, {0, 10000}},
      {20000, 15000, 12000, 33000, {2000, 33000}},
      {20000, 15000, 11999.5, 33000.5, {0, 18000.5}},
      {20000, 15000, 55000, 60000, {45000, 45000}},
      {20000, 15000, 55000.5, 20000, {45535, 20000}},
      {20000, 15000, 60000, 40000, {45535, 25000}},
      // One wider than the strips, as the editor's is: centred on a pointer near an edge it
      // would reach past it. So would one taller than the half of the square it opens in.
      {31000, 40000, 30000, 10000, {14500, 10000}},
      {31000, 40000, 12000, 10000, {0, 10000}},
      {31000, 40000, 15499, 33000, {0, 25535}},
      {31000, 40000, 50000, 40000, {34500, 0}},
      {31000, 40000, 50034.5, 20000, {34534.5, 20000}},
      {31000, 40000, 50100, 20000, {34535, 20000}},
      {31000, 40000, 55000, 65535, {34535, 25535}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
    const FramePlace place = placeActionFrame(c.x, c.y, c.width, c.height);
    EXPECT_EQ(place, c.place);
    EXPECT_GE(place.left, 0);
    EXPECT_LE(place.left + c.width, 65535);
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.top + c.height, 65535);
  }
}

}  // namespace
}  // namespace tolvani::zone_editor
