#include "zone_editor/frame_placement.h"

#include <algorithm>

#include "zone_editor/square.h"

namespace tolvani::zone_editor {

namespace {

constexpr double kUpperHalf = 33000;
constexpr double kLeftStrip = 12000;
constexpr double kRightStrip = 55000;

}  // namespace

FramePlace placeActionFrame(double x, double y, double width, double height) {
  FramePlace place{x < kLeftStrip ? 0 : x - width / 2, y <= kUpperHalf ? y : y - height};
  if (x > kRightStrip) place.left = kSquareEdge - width;
  // Centred on a pointer near an edge, the frame would reach past it and be cut off.
  place.left = std::max(0.0, std::min(place.left, kSquareEdge - width));
  place.top = std::max(0.0, std::min(place.top, kSquareEdge - height));
  return place;
}

}  // namespace tolvani::zone_editor
