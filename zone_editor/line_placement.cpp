#include "zone_editor/line_placement.h"

namespace tolvani::zone_editor {

namespace {

// The arrow stands beside the line on its outer side: vertical lines carry theirs along the
// top edge, horizontal lines along the left edge.
constexpr std::int32_t kArrowEdge = 100;
constexpr std::int32_t kArrowBeforeLeft = 1050;
constexpr std::int32_t kArrowBeforeTop = 1500;
constexpr std::int32_t kArrowBehind = 200;

}  // namespace

std::optional<LinePlace> placeLineAndArrow(const EbenenLinien& lines, int direction,
                                           int line) {
  if (direction < Links || direction > Unten || line < 1 || line > 20) return std::nullopt;
  const std::int32_t p = lines[line][direction];
  const bool vertical = direction == Links || direction == Rechts;
  if (p <= 0) {
    // A hidden line and its arrow are parked at 0, the line still spanning the square.
    if (vertical) return LinePlace{false, 0, 0, 0, kSquareEdge, 0, 0};
    return LinePlace{false, 0, 0, kSquareEdge, 0, 0, 0};
  }
  switch (direction) {
    case Links:
      return LinePlace{true, p, 0, p, kSquareEdge, p - kArrowBeforeLeft, kArrowEdge};
    case Rechts:
      return LinePlace{true, p, 0, p, kSquareEdge, p + kArrowBehind, kArrowEdge};
    case Oben:
      return LinePlace{true, 0, p, kSquareEdge, p, kArrowEdge, p - kArrowBeforeTop};
    default:
      return LinePlace{true, 0, p, kSquareEdge, p, kArrowEdge, p + kArrowBehind};
  }
}

}  // namespace tolvani::zone_editor
