/*
 * Turns the stored line rows of one layer into per-direction lists of line positions, finds the
 * box that a zone key names among those lists, and picks the figure and colour that an action text
 * puts into that box. readLineLists feeds zoneBox, whose Box feeds buildSymbol, and no state is
 * kept between calls. Each list runs outward, so a zone lies between line i and line i + 1 of its
 * direction, or between line i and the square's edge past the last line.
 */
#include "zone_editor/zone_symbols.h"

#include <algorithm>
#include <cstddef>

#include "store/zone_action_text.h"
#include "zone_editor/colours.h"
#include "zone_editor/square.h"

namespace tolvani::zone_editor {

namespace {

using List = std::vector<std::int32_t>;

// The side that places a zone vertically; Links or Rechts for a zone beside the centre field.
enum class Side { Top, Bottom, Aside };

// Index of the first line equal to position.
std::optional<std::size_t> find(const List& lines, std::int32_t position) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == position) return i;
  return std::nullopt;
}

// Index of the line equal to position, else of the outermost line.
std::size_t findOrOuter(const List& lines, std::int32_t position) {
  // Callers must pass a non-empty list; zoneBox checks all four lists before any call.
  return find(lines, position).value_or(lines.size() - 1);
}

}  // namespace

LineLists readLineLists(const store::LineRows& rows, int layer) {
  LineLists listen;
  // A layer outside 0..2 gives four empty lists, for which zoneBox returns nothing.
  if (layer < 0 || layer > 2) return listen;
  for (std::size_t d = 0; d < listen.size(); ++d)
    for (std::size_t k = 1; k < store::kMaskRow; ++k) {
      const std::int32_t position = rows[k][static_cast<std::size_t>(layer)][d];
      // The first zero ends this direction's list, so a line stored after an empty row is never
      // read.
      if (position == 0) break;
      listen[d].push_back(position);
    }
  return listen;
}

std::optional<Box> zoneBox(Pass pass,
                           const std::array<std::int32_t, 4>& key,
                           const LineLists& lines) {
  const List& left = lines[Links];
  const List& right = lines[Rechts];
  const List& top = lines[Oben];
  const List& bottom = lines[Unten];
  if (left.empty() || right.empty() || top.empty() || bottom.empty()) return std::nullopt;

  // The vertical side and its key: Oben wins in the side passes, Unten in the middle one.
  Side side = Side::Top;
  std::int32_t vertical = key[Oben];
  if (pass == Pass::Centre) {
    if (key[Unten] > 0) {
      side = Side::Bottom;
      vertical = key[Unten];
    }
  } else if (key[Oben] == 0) {
    side = key[Unten] != 0 ? Side::Bottom : Side::Aside;
    vertical = key[Unten];
  }

  Box k{};
  switch (pass) {
    case Pass::Left: {
      const std::size_t i = findOrOuter(left, key[Links]);
      k.x1 = left[i];
      // With left = {20000, 12000}, key 12000 gives i = 1 and spans 0..12000, while key 20000
      // gives i = 0 and spans 12000..20000.
      k.x0 = i + 1 < left.size() ? left[i + 1] : 0;
      break;
    }
    case Pass::Right: {
      const std::size_t i = findOrOuter(right, key[Rechts]);
      k.x0 = right[i];
      k.x1 = i + 1 < right.size() ? right[i + 1] : kSquareEdge;
      break;
    }
    case Pass::Centre:
      k.x0 = left[0];
      k.x1 = right[0];
      break;
  }

  // An Aside zone and the centre pass's middle zone both take the centre field's vertical span.
  if (side == Side::Aside || (pass == Pass::Centre && vertical == 0)) {
    k.y0 = top[0];
    k.y1 = bottom[0];
  } else if (side == Side::Top) {
    const auto i = find(top, vertical);
    if (!i) return std::nullopt;
    k.y1 = vertical;
    k.y0 = *i + 1 < top.size() ? top[*i + 1] : 0;
  } else {
    const auto i = find(bottom, vertical);
    if (!i) return std::nullopt;
    k.y0 = vertical;
    k.y1 = *i + 1 < bottom.size() ? bottom[*i + 1] : kSquareEdge;
  }
  return k;
}

std::optional<Symbol> buildSymbol(const std::string& action, const Box& zone) {
  if (action.empty()) return std::nullopt;
  const double w = zone.x1 - zone.x0;
  const double h = zone.y1 - zone.y0;
  // The radius is a quarter of the shorter side: a box 8000 wide and 4000 high is centred at (x0 +
  // 4000, y0 + 2000) with radius 1000, each value passed through wholeUnit.
  const Circle circle{wholeUnit(zone.x0 + w / 2), wholeUnit(zone.y0 + h / 2),
                      wholeUnit(std::min(w, h) / 4)};
  switch (store::zoneKind(action)) {
    case store::kMausbewegung:
      return Symbol{circle, kBlue};
    case store::kMaustaste:
      return Symbol{circle, kGreen};
    case store::kTastatur: {
      const std::int32_t qw = wholeUnit(w / 4);
      const std::int32_t qh = wholeUnit(h / 4);
      // The square reaches from one quarter to three quarters of each side of the zone.
      return Symbol{Square{{zone.x0 + qw, zone.y0 + qh, zone.x0 + 3 * qw, zone.y0 + 3 * qh}},
                    kRed};
    }
    case store::kSperrfeld:
      return Symbol{Cross{zone}, kRed};
    case store::kAbsolutePosition:
      return Symbol{circle, kYellow};
    default:
      return std::nullopt;
  }
}

}  // namespace tolvani::zone_editor
