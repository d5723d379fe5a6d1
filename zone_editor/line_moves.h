#pragma once
// How lines may be added, picked up and dragged: every line keeps its distance to its
// neighbours and to the edges of the square.

#include <cstdint>
#include <optional>

#include "zone_editor/square.h"

namespace tolvani::zone_editor {

// The number of lines of a direction, 0..19: lines 1, 2, ... up to the first empty slot.
int countLines(const EbenenLinien& lines, Richtung direction);

// The position of a new line 1000 beyond the outermost line of the direction; nothing when the
// direction holds 19 lines or no line, or the new line would come nearer than 501 to the edge
// (Links, Oben) or lie beyond 65034 (Rechts, Unten).
std::optional<std::int32_t> newLine(const EbenenLinien& lines, Richtung direction);

// A press at the pointer coordinate (x for vertical lines, y for horizontal ones) picks up the
// line at position when it lies less than 200 from it and beyond 200 from the square's edge.
bool lineHit(std::int32_t position, double pointer);

struct LineDrag {
  std::int32_t position;
  // True while the line is held at a limit because the pointer lies beyond it.
  bool locked;
  bool operator==(const LineDrag&) const = default;
};

// Where picked-up line `line` (1..19) of a direction goes for the pointer coordinate:
// the pointer's whole unit, held 501 inside its inner neighbour (line number line - 1, for line 1
// line 1 of the opposite direction), its outer neighbour when that exists, or the edge.
LineDrag dragLine(const EbenenLinien& lines, Richtung direction, int line, double pointer);

}  // namespace tolvani::zone_editor
