#include "zone_editor/frame_placement.h"

#include <algorithm>

#include "zone_editor/square.h"

namespace tolvani::zone_editor {

namespace {

constexpr double kObereHaelfte = 33000;
constexpr double kLinkerStreifen = 12000;
constexpr double kRechterStreifen = 55000;

}  // namespace

RahmenPlatz AktionsrahmenPlatzieren(double x, double y, double breite, double hoehe) {
  RahmenPlatz platz{x < kLinkerStreifen ? 0 : x - breite / 2, y <= kObereHaelfte ? y : y - hoehe};
  if (x > kRechterStreifen) platz.links = kQuadratRand - breite;
  // Centred on a pointer near an edge, the frame would reach past it and be cut off.
  platz.links = std::max(0.0, std::min(platz.links, kQuadratRand - breite));
  platz.oben = std::max(0.0, std::min(platz.oben, kQuadratRand - hoehe));
  return platz;
}

}  // namespace tolvani::zone_editor
