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
enum class Durchgang { Links, Rechts, Mitte };

// The line positions of one layer per direction (Links, Rechts, Oben, Unten), line 1 first and
// running outward, up to the first empty row.
using Linienlisten = std::array<std::vector<std::int32_t>, 4>;

// The lists of one layer from the stored line rows: per direction the rows 1..19 up to the first
// row that holds no line in that direction.
Linienlisten LinienlistenLesen(const store::LinienZeilen& zeilen, int layer);

// A zone's box in joystick units, x0 <= x1 and y0 <= y1.
struct Kasten {
  std::int32_t x0, y0, x1, y1;
  bool operator==(const Kasten&) const = default;
};

// The box of the zone keyed (Links, Rechts, Oben, Unten) as met in the pass. Outer zones reach
// the square's edges; a Links or Rechts key that matches no line gives that side's outermost
// zone. Nothing when an Oben or Unten key matches no line or a direction has no line.
std::optional<Kasten> ZonenKasten(Durchgang durchgang,
                                  const std::array<std::int32_t, 4>& schluessel,
                                  const Linienlisten& linien);

struct Kreis {
  std::int32_t x, y, radius;
  bool operator==(const Kreis&) const = default;
};
// The middle half of the zone.
struct Viereck {
  Kasten kasten;
  bool operator==(const Viereck&) const = default;
};
// The zone's two diagonals.
struct Kreuz {
  Kasten kasten;
  bool operator==(const Kreuz&) const = default;
};

struct Symbol {
  std::variant<Kreis, Viereck, Kreuz> figur;
  std::int32_t farbe;
  bool operator==(const Symbol&) const = default;
};

// The symbol of an action text in its zone, chosen by the text's first character: a circle
// for mouse movement, mouse button and absolute position, a rectangle for a key, a cross for
// a blocked field. Nothing for any other text.
std::optional<Symbol> SymbolBilden(const std::string& aktion, const Kasten& zone);

}  // namespace tolvani::zone_editor
