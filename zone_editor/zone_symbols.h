#pragma once
// The symbols of the zone drawing: the box of a stored zone among the lines as the database
// holds them, and the symbol that the zone's action text puts into it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/stick_lines.h"

namespace tolvani::zone_editor {

// The drawing's three passes over the zone actions of a layer: rows with Links not 0, rows
// with Rechts not 0, and rows with neither.
enum class Pass { Left, Right, Centre };

// The line positions of one layer per direction (Links, Rechts, Oben, Unten), line 1 first and
// running outward, up to the first empty row.
using LineLists = std::array<std::vector<std::int32_t>, 4>;

// The lists of one layer from the stored line rows: per direction the rows 1..19 up to the first
// row that holds no line in that direction.
LineLists readLineLists(const store::LineRows& rows, int layer);

// A zone's box in joystick units, x0 <= x1 and y0 <= y1.
struct Box {
  std::int32_t x0, y0, x1, y1;
  bool operator==(const Box&) const = default;
};

// The box of the zone keyed (Links, Rechts, Oben, Unten) as met in the pass. Outer zones reach
// the square's edges; a Links or Rechts key that matches no line gives that side's outermost
// zone. Nothing when an Oben or Unten key matches no line or a direction has no line.
std::optional<Box> zoneBox(Pass pass,
                           const std::array<std::int32_t, 4>& key,
                           const LineLists& lines);

struct Circle {
  std::int32_t x, y, radius;
  bool operator==(const Circle&) const = default;
};
// The middle half of the zone.
struct Square {
  Box box;
  bool operator==(const Square&) const = default;
};
// The zone's two diagonals.
struct Cross {
  Box box;
  bool operator==(const Cross&) const = default;
};

struct Symbol {
  std::variant<Circle, Square, Cross> figure;
  std::int32_t colour;
  bool operator==(const Symbol&) const = default;
};

// The symbol of an action text in its zone, chosen by the text's first character: a circle
// for mouse movement, mouse button and absolute position, a rectangle for a key, a cross for
// a blocked field. Nothing for any other text.
std::optional<Symbol> buildSymbol(const std::string& action, const Box& zone);

}  // namespace tolvani::zone_editor
