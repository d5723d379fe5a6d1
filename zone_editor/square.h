#pragma once
// The stick's square as the zone editor draws it: joystick units, (0, 0) at the top
// left to (65535, 65535) at the bottom right, x to the right and y downward.

#include <cstdint>

#include "store/richtung.h"
#include "store/stick_lines.h"

namespace tolvani::zone_editor {

inline constexpr std::int32_t kSquareEdge = 65535;

// Directions of lines and zone keys, the indices of Linien and of Bereich.
using store::Richtung;
using enum store::Richtung;

// The lines of one layer of Linien: (line number 0..20, direction 0..3).
using EbenenLinien = store::Linien::value_type;

// A pointer coordinate as a whole unit, a half going to the even neighbour.
// Values beyond the 32-bit range are held at its ends; NaN gives 0.
std::int32_t wholeUnit(double value);

}  // namespace tolvani::zone_editor
