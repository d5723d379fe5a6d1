// The d-pad: its angle becomes press and release edges of the rows 12 up, 13 right,
// 14 down, 15 left.

#include "engine/dpad.h"

#include <algorithm>
#include <vector>

namespace tolvani::engine {

namespace {

// Direction code of an angle: its decimal digits name the rows held (digit d = row 12 + d).
bool code(std::uint32_t angle, std::int32_t& out) {
  switch (angle) {
    case 65535: out = -1; return true;
    case 0: out = 0; return true;
    case 4500: out = 10; return true;
    case 9000: out = 1; return true;
    case 13500: out = 12; return true;
    case 18000: out = 2; return true;
    case 22500: out = 23; return true;
    case 27000: out = 3; return true;
    case 31500: out = 30; return true;
    default: return false;
  }
}

// The rows of a code, first digit first.
std::vector<int> rows(std::int32_t c) {
  if (c < 0) return {};
  if (c < 10) return {12 + c};
  return {12 + c / 10, 12 + c % 10};
}

bool contains(const std::vector<int>& v, int r) { return std::find(v.begin(), v.end(), r) != v.end(); }

}  // namespace

void DPad::Steuerkreuz(std::uint32_t angle, int layer) {
  // Any other angle keeps the code, so nothing changes.
  code(angle, KreuzCode);
  KreuzWinkelVorher = static_cast<std::int32_t>(angle);
  // A held code has no edges.
  if (KreuzCode == KreuzCodeVorher) return;
  const std::vector<int> previous = rows(KreuzCodeVorher);
  const std::vector<int> current = rows(KreuzCode);
  // Let go of what the new angle does not hold before pressing what it adds: a jump
  // leaves nothing stuck.
  for (int r : previous)
    if (!contains(current, r)) buttons_.release(r);
  for (int r : current)
    if (!contains(previous, r)) buttons_.press(r, layer);
  KreuzCodeVorher = static_cast<std::int16_t>(KreuzCode);
}

void DPad::beginAfresh() {
  KreuzCode = -1;
  KreuzCodeVorher = -1;
  KreuzWinkelVorher = 65535;
}

}  // namespace tolvani::engine
