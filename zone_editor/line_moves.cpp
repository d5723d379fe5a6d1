#include "zone_editor/line_moves.h"

namespace tolvani::zone_editor {

namespace {

constexpr int kMaxLinien = 19;
constexpr std::int32_t kLinienSchritt = 1000;
// A new line lies within these bounds.
constexpr std::int32_t kNeuMin = 501;
constexpr std::int32_t kNeuMax = 65034;
constexpr std::int32_t kFangweite = 200;
// Two lines of one axis stay this far apart; a line held at a limit stands one further.
constexpr std::int32_t kAbstand = 500;

bool nachAussenFallend(Richtung r) { return r == Links || r == Oben; }

Richtung gegenueber(Richtung r) {
  switch (r) {
    case Links:
      return Rechts;
    case Rechts:
      return Links;
    case Oben:
      return Unten;
    default:
      return Oben;
  }
}

// The outermost line may reach this far while it follows the pointer.
std::int32_t randGrenze(Richtung r) {
  switch (r) {
    case Rechts:
      return 65000;
    case Unten:
      return 64535;
    default:
      return kAbstand;
  }
}

}  // namespace

int LinienZaehlen(const EbenenLinien& linien, Richtung direction) {
  int n = 0;
  while (n < kMaxLinien && linien[n + 1][direction] != 0) ++n;
  return n;
}

std::optional<std::int32_t> NeueLinie(const EbenenLinien& linien, Richtung direction) {
  const int n = LinienZaehlen(linien, direction);
  if (n == 0 || n == kMaxLinien) return std::nullopt;
  const std::int32_t p = linien[n][direction];
  const std::int32_t neu = nachAussenFallend(direction) ? p - kLinienSchritt : p + kLinienSchritt;
  if (neu < kNeuMin || neu > kNeuMax) return std::nullopt;
  return neu;
}

bool LinieGetroffen(std::int32_t position, double zeiger) {
  return zeiger > kFangweite && position - kFangweite < zeiger && zeiger < position + kFangweite;
}

LinienZug LinieZiehen(const EbenenLinien& linien, Richtung direction, int linie, double zeiger) {
  const std::int32_t innen =
      linie == 1 ? linien[1][gegenueber(direction)] : linien[linie - 1][direction];
  const std::int32_t aussen = linien[linie + 1][direction];
  // Links and Oben fall outward: their inner neighbour lies above, the outer one below.
  if (nachAussenFallend(direction)) {
    if (zeiger > innen - kAbstand) return {innen - kAbstand - 1, true};
    if (aussen > 0) {
      if (zeiger < aussen + kAbstand) return {aussen + kAbstand + 1, true};
    } else if (zeiger < randGrenze(direction)) {
      return {randGrenze(direction) + 1, true};
    }
  } else {
    if (zeiger < innen + kAbstand) return {innen + kAbstand + 1, true};
    if (aussen > 0) {
      if (zeiger > aussen - kAbstand) return {aussen - kAbstand - 1, true};
    } else if (zeiger > randGrenze(direction)) {
      return {randGrenze(direction) - 1, true};
    }
  }
  return {GanzeEinheit(zeiger), false};
}

}  // namespace tolvani::zone_editor
