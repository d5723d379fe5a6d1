#pragma once
// Where the line element and the arrow handle of one line stand on the square.

#include <cstdint>
#include <optional>

#include "zone_editor/square.h"

namespace tolvani::zone_editor {

struct LinePlace {
  // Line and arrow are shown only for a line that exists.
  bool visible;
  // The line element, stretched across the whole square.
  std::int32_t x1, y1, x2, y2;
  // The arrow's left and top edge, on the outer side of the line.
  std::int32_t arrowLeft, arrowTop;
  bool operator==(const LinePlace&) const = default;
};

// Line `line` (1..20) of a direction in one layer; element line - 1 of the direction's line
// and arrow arrays shows it. Nothing for a direction outside 0..3 or a line outside 1..20.
std::optional<LinePlace> placeLineAndArrow(const EbenenLinien& lines, int direction,
                                           int line);

}  // namespace tolvani::zone_editor
