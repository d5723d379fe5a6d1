#include "zone_editor/line_moves.h"

namespace tolvani::zone_editor {

namespace {

constexpr int kMaxLines = 19;
constexpr std::int32_t kLineStep = 1000;
// A new line lies within these bounds.
constexpr std::int32_t kNewMin = 501;
constexpr std::int32_t kNewMax = 65034;
constexpr std::int32_t kSnap = 200;
// Two lines of one axis stay this far apart; a line held at a limit stands one further.
constexpr std::int32_t kGap = 500;

bool fallsOutward(Richtung r) { return r == Links || r == Oben; }

Richtung opposite(Richtung r) {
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
std::int32_t edgeLimit(Richtung r) {
  switch (r) {
    case Rechts:
      return 65000;
    case Unten:
      return 64535;
    default:
      return kGap;
  }
}

}  // namespace

int countLines(const EbenenLinien& lines, Richtung direction) {
  int n = 0;
  while (n < kMaxLines && lines[n + 1][direction] != 0) ++n;
  return n;
}

std::optional<std::int32_t> newLine(const EbenenLinien& lines, Richtung direction) {
  const int n = countLines(lines, direction);
  if (n == 0 || n == kMaxLines) return std::nullopt;
  const std::int32_t p = lines[n][direction];
  const std::int32_t next = fallsOutward(direction) ? p - kLineStep : p + kLineStep;
  if (next < kNewMin || next > kNewMax) return std::nullopt;
  return next;
}

bool lineHit(std::int32_t position, double pointer) {
  return pointer > kSnap && position - kSnap < pointer && pointer < position + kSnap;
}

LineDrag dragLine(const EbenenLinien& lines, Richtung direction, int line, double pointer) {
  const std::int32_t inner =
      line == 1 ? lines[1][opposite(direction)] : lines[line - 1][direction];
  const std::int32_t outer = lines[line + 1][direction];
  // Links and Oben fall outward: their inner neighbour lies above, the outer one below.
  if (fallsOutward(direction)) {
    if (pointer > inner - kGap) return {inner - kGap - 1, true};
    if (outer > 0) {
      if (pointer < outer + kGap) return {outer + kGap + 1, true};
    } else if (pointer < edgeLimit(direction)) {
      return {edgeLimit(direction) + 1, true};
    }
  } else {
    if (pointer < inner + kGap) return {inner + kGap + 1, true};
    if (outer > 0) {
      if (pointer > outer - kGap) return {outer - kGap - 1, true};
    } else if (pointer > edgeLimit(direction)) {
      return {edgeLimit(direction) - 1, true};
    }
  }
  return {wholeUnit(pointer), false};
}

}  // namespace tolvani::zone_editor
