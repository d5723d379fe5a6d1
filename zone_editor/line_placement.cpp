#include "zone_editor/line_placement.h"

namespace tolvani::zone_editor {

namespace {

// The arrow stands beside the line on its outer side: vertical lines carry theirs along the
// top edge, horizontal lines along the left edge.
constexpr std::int32_t kPfeilRand = 100;
constexpr std::int32_t kPfeilVorLinks = 1050;
constexpr std::int32_t kPfeilVorOben = 1500;
constexpr std::int32_t kPfeilHinter = 200;

}  // namespace

std::optional<LinienPlatz> LinieUndPfeilPlatzieren(const EbenenLinien& linien, int direction,
                                                   int linie) {
  if (direction < Links || direction > Unten || linie < 1 || linie > 20) return std::nullopt;
  const std::int32_t p = linien[linie][direction];
  const bool senkrecht = direction == Links || direction == Rechts;
  if (p <= 0) {
    // A hidden line and its arrow are parked at 0, the line still spanning the square.
    if (senkrecht) return LinienPlatz{false, 0, 0, 0, kQuadratRand, 0, 0};
    return LinienPlatz{false, 0, 0, kQuadratRand, 0, 0, 0};
  }
  switch (direction) {
    case Links:
      return LinienPlatz{true, p, 0, p, kQuadratRand, p - kPfeilVorLinks, kPfeilRand};
    case Rechts:
      return LinienPlatz{true, p, 0, p, kQuadratRand, p + kPfeilHinter, kPfeilRand};
    case Oben:
      return LinienPlatz{true, 0, p, kQuadratRand, p, kPfeilRand, p - kPfeilVorOben};
    default:
      return LinienPlatz{true, 0, p, kQuadratRand, p, kPfeilRand, p + kPfeilHinter};
  }
}

}  // namespace tolvani::zone_editor
