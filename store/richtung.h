#pragma once
// The four directions of a stick, in the order that the line and zone-key columns, a stored
// mouse movement and the zone editor's arrays all use, with what a mouse movement in each
// direction does on the screen.

#include <cstdint>

#include "store/mouse_options.h"

namespace tolvani::store {

enum Richtung : int { Links = 0, Rechts = 1, Oben = 2, Unten = 3 };

// Whether a movement in direction runs along x.
inline bool horizontal(std::int32_t direction) { return direction == Links || direction == Rechts; }

// The step of a movement in direction: Links and Oben move towards smaller coordinates.
inline std::int32_t directed(std::int32_t direction, std::int32_t step) {
  return direction == Links || direction == Oben ? minus(step) : step;
}

// What a movement of step in direction does on the screen: the directed step along its axis.
struct Offset {
  std::int32_t dx, dy;
};
inline Offset offset(std::int32_t direction, std::int32_t step) {
  const std::int32_t s = directed(direction, step);
  return horizontal(direction) ? Offset{s, 0} : Offset{0, s};
}

}  // namespace tolvani::store
