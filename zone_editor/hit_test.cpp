#include "zone_editor/hit_test.h"

#include <cstddef>

namespace tolvani::zone_editor {

namespace {

// A walk that runs past slot 20 meets an empty slot there.
std::int32_t slot(const SeitenLinien& linien, std::size_t k) {
  return k < linien.size() ? linien[k] : 0;
}

}  // namespace

SeitenLinien LinienDerSeite(const EbenenLinien& linien, Richtung direction) {
  SeitenLinien seite{};
  for (std::size_t k = 0; k < seite.size(); ++k) seite[k] = linien[k][direction];
  return seite;
}

AchsenBereich AchseDurchsuchen(std::int32_t p, const SeitenLinien& nah, const SeitenLinien& fern) {
  if (p < nah[1]) {
    // The walk ends at the first empty slot, the square's edge, also for a point left of or
    // above the square, which no line lies at or below.
    std::size_t k = 2;
    while (slot(nah, k) != 0 && slot(nah, k) > p) ++k;
    return {slot(nah, k), nah[k - 1] - slot(nah, k), nah[k - 1], 0};
  }
  if (p < fern[1]) return {nah[1], fern[1] - nah[1], 0, 0};
  std::size_t k = 2;
  while (slot(fern, k) != 0 && slot(fern, k) < p) ++k;
  const std::int32_t aussen = slot(fern, k) != 0 ? slot(fern, k) : kFernRand;
  return {fern[k - 1], aussen - fern[k - 1], 0, fern[k - 1]};
}

ZonenTreffer BereichSuchen(const EbenenLinien& linien, std::int32_t x, std::int32_t y) {
  const AchsenBereich h =
      AchseDurchsuchen(x, LinienDerSeite(linien, Links), LinienDerSeite(linien, Rechts));
  const AchsenBereich v =
      AchseDurchsuchen(y, LinienDerSeite(linien, Oben), LinienDerSeite(linien, Unten));
  return {{h.nahSchluessel, h.fernSchluessel, v.nahSchluessel, v.fernSchluessel},
          {h.start, h.ausdehnung, v.start, v.ausdehnung}};
}

std::optional<Rechteck> LiveHervorhebung::BereichFestlegen2(const EbenenLinien& linien,
                                                            std::int32_t x, std::int32_t y) {
  const Rechteck live = BereichSuchen(linien, x, y).rechteck;
  if (LiveRechteckAlt == live) return std::nullopt;
  LiveRechteckAlt = live;
  return live;
}

}  // namespace tolvani::zone_editor
