#pragma once
// Where the zone action frame fraAktion opens for a right press on a selected zone.

namespace tolvani::zone_editor {

struct FramePlace {
  double left;
  double top;
  bool operator==(const FramePlace&) const = default;
};

// The frame's top-left corner for a press at (x, y) with the frame's own width and height, all
// in joystick units: below the pointer in the upper part of the square and above it lower down;
// centred on the pointer across, against the left edge near it and against the right edge
// near that; and always whole on the square.
FramePlace placeActionFrame(double x, double y, double width, double height);

}  // namespace tolvani::zone_editor
