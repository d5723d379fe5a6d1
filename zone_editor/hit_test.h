#pragma once
// Which zone of the square holds a point: the zone key and the rectangle that the
// selection highlight RechteckB and the live highlight RechteckC are laid over.

#include <array>
#include <cstdint>
#include <optional>

#include "zone_editor/square.h"

namespace tolvani::zone_editor {

// The lines of one side as slots 0..20 of Linien; slot 0 is not read.
using SideLines = std::array<std::int32_t, 21>;
SideLines linesOfSide(const EbenenLinien& lines, Richtung direction);

// The zone on one axis: where it starts and how far it reaches, and the key values of the
// near side (Links, Oben) and of the far side (Rechts, Unten).
struct AxisStrip {
  std::int32_t start;
  std::int32_t extent;
  std::int32_t nearKey;
  std::int32_t farKey;
  bool operator==(const AxisStrip&) const = default;
};

// The outermost far zone reaches this far, past the square's edge.
inline constexpr std::int32_t kFarEdge = 66000;

// The axis search for the coordinate p: near holds the near side's lines, falling outward,
// far the far side's, rising outward. A point on a line belongs to the zone on the centre
// side of it, except on line 1 of the far side, which starts the first zone beyond it.
AxisStrip searchAxis(std::int32_t p, const SideLines& near, const SideLines& far);

struct Rect {
  std::int32_t left;
  std::int32_t width;
  std::int32_t top;
  std::int32_t height;
  bool operator==(const Rect&) const = default;
};

struct ZoneHit {
  // The zone key: Links, Rechts, Oben, Unten.
  std::array<std::int32_t, 4> Bereich;
  Rect rect;
  bool operator==(const ZoneHit&) const = default;
};

// The zone under the point (x, y) among the lines of one layer.
ZoneHit findZone(const EbenenLinien& lines, std::int32_t x, std::int32_t y);

// The live highlight RechteckC follows the zone under the stick and moves only when
// that zone changes.
class LiveHighlight {
 public:
  // The rectangle to give RechteckC for the stick at (x, y), or nothing while it stays.
  std::optional<Rect> BereichFestlegen2(const EbenenLinien& lines, std::int32_t x,
                                        std::int32_t y);
  // Forgets the last rectangle, so that the next test places RechteckC again.
  void forget() { LiveRechteckAlt.reset(); }

 private:
  std::optional<Rect> LiveRechteckAlt;
};

}  // namespace tolvani::zone_editor
