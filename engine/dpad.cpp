// The d-pad: its angle becomes press and release edges of the rows 12 up, 13 right,
// 14 down, 15 left.

#include "engine/dpad.h"

#include <algorithm>
#include <vector>

namespace tolvani::engine {

namespace {

// Direction code of an angle: its decimal digits name the rows held (digit d = row 12 + d).
bool code(std::uint32_t winkel, std::int32_t& out) {
  switch (winkel) {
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
std::vector<int> reihen(std::int32_t c) {
  if (c < 0) return {};
  if (c < 10) return {12 + c};
  return {12 + c / 10, 12 + c % 10};
}

bool enthaelt(const std::vector<int>& v, int r) { return std::find(v.begin(), v.end(), r) != v.end(); }

}  // namespace

void DPad::Steuerkreuz(std::uint32_t winkel, int layer) {
  // Any other angle keeps the code, so nothing changes.
  code(winkel, KreuzCode);
  KreuzWinkelVorher = static_cast<std::int32_t>(winkel);
  // A held code has no edges.
  if (KreuzCode == KreuzCodeVorher) return;
  const std::vector<int> alt = reihen(KreuzCodeVorher);
  const std::vector<int> neu = reihen(KreuzCode);
  // Let go of what the new angle does not hold before pressing what it adds: a jump
  // leaves nothing stuck.
  for (int r : alt)
    if (!enthaelt(neu, r)) buttons_.Loslassen(r);
  for (int r : neu)
    if (!enthaelt(alt, r)) buttons_.Druecken(r, layer);
  KreuzCodeVorher = static_cast<std::int16_t>(KreuzCode);
}

void DPad::frischBeginnen() {
  KreuzCode = -1;
  KreuzCodeVorher = -1;
  KreuzWinkelVorher = 65535;
}

}  // namespace tolvani::engine
