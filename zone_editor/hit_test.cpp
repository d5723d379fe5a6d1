#include "zone_editor/hit_test.h"

#include <cstddef>

namespace tolvani::zone_editor {

namespace {

// A walk that runs past slot 20 meets an empty slot there.
std::int32_t slot(const SideLines& lines, std::size_t k) {
  return k < lines.size() ? lines[k] : 0;
}

}  // namespace

SideLines linesOfSide(const EbenenLinien& lines, Richtung direction) {
  SideLines side{};
  for (std::size_t k = 0; k < side.size(); ++k) side[k] = lines[k][direction];
  return side;
}

AxisStrip searchAxis(std::int32_t p, const SideLines& near, const SideLines& far) {
  if (p < near[1]) {
    // The walk ends at the first empty slot, the square's edge, also for a point left of or
    // above the square, which no line lies at or below.
    std::size_t k = 2;
    while (slot(near, k) != 0 && slot(near, k) > p) ++k;
    return {slot(near, k), near[k - 1] - slot(near, k), near[k - 1], 0};
  }
  if (p < far[1]) return {near[1], far[1] - near[1], 0, 0};
  std::size_t k = 2;
  while (slot(far, k) != 0 && slot(far, k) < p) ++k;
  const std::int32_t outer = slot(far, k) != 0 ? slot(far, k) : kFarEdge;
  return {far[k - 1], outer - far[k - 1], 0, far[k - 1]};
}

ZoneHit findZone(const EbenenLinien& lines, std::int32_t x, std::int32_t y) {
  const AxisStrip h =
      searchAxis(x, linesOfSide(lines, Links), linesOfSide(lines, Rechts));
  const AxisStrip v =
      searchAxis(y, linesOfSide(lines, Oben), linesOfSide(lines, Unten));
  return {{h.nearKey, h.farKey, v.nearKey, v.farKey},
          {h.start, h.extent, v.start, v.extent}};
}

std::optional<Rect> LiveHighlight::BereichFestlegen2(const EbenenLinien& lines,
                                                     std::int32_t x, std::int32_t y) {
  const Rect live = findZone(lines, x, y).rect;
  if (LiveRechteckAlt == live) return std::nullopt;
  LiveRechteckAlt = live;
  return live;
}

}  // namespace tolvani::zone_editor
