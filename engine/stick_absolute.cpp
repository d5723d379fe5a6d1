// Absolute position: the stick's square stands for the whole screen. Mode 0 puts
// the pointer on the zone's centre once, mode 1 follows the stick, and the
// Egoshooter turns the stick's travel across the zone into single-unit moves.

#include <algorithm>
#include <cmath>

#include "engine/stick.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

namespace m = platform::mouse;

namespace {

// Halves go to the even neighbour; wert lies within 32 bits.
std::int32_t gerundet(double wert) { return static_cast<std::int32_t>(std::nearbyint(wert)); }

// The middle between two bounds, in 64 bits.
double mitte(std::int32_t max, std::int32_t min) {
  return static_cast<double>(std::int64_t{max} - min) / 2.0 + min;
}

constexpr std::int32_t EgoIntervall = 4;

}  // namespace

void Stick::AbsolutePosition(const std::string& aktion) {
  const int modus = store::AbsolutModus(aktion);
  if (modus == store::kImFeldZentrieren) {
    const std::int32_t x = gerundet(mitte(Zone[0], Zone[1]));
    const std::int32_t y = gerundet(mitte(Zone[2], Zone[3]));
    injector_.mouse({m::Move | m::Absolute, x, y, 0});
  } else if (modus == store::kImFeldBinden) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    lesen(x, y);
    injector_.mouse({m::Move | m::Absolute, x, y, 0});
    LaufendeAbsolut = aktion;
    timers_.SetTimer(z_.timerAbsolut, z_.folgeIntervall, [this] { AbsolutePositionTakt(); });
    timers_.TimerMerken(z_.merkAbsolut);
  } else {
    Ego = {std::int64_t{Zone[0]} - Zone[1], std::int64_t{Zone[2]} - Zone[3], Zone[1], Zone[3], aktion,
           store::EgoSkalenLesen(aktion)};
    AchsenSperre = 0;
    EgoshooterSchritt();
  }
}

void Stick::AbsolutePositionTakt() {
  timers_.KillTimer(z_.timerAbsolut);
  timers_.TimerVergessen(z_.merkAbsolut);
  const std::string aktion = LaufendeAbsolut;
  AbsolutePosition(aktion);
}

void Stick::EgoshooterSchritt() {
  std::int32_t x = 0;
  std::int32_t y = 0;
  lesen(x, y);
  if (AchsenSperre != 1 && AchsenSperre != 3)
    egoAchse(x, Ego.xmin, Ego.breite, Ego.scales.x, EgoZielX, true);
  if (AchsenSperre != 2 && AchsenSperre != 3)
    egoAchse(y, Ego.ymin, Ego.hoehe, Ego.scales.y, EgoZielY, false);
  if (AchsenSperre == 3) return;
  timers_.SetTimer(z_.timerAbsolut, EgoIntervall, [this] { EgoshooterSchritt(); });
  timers_.TimerMerken(z_.merkEgo);
}

void Stick::egoAchse(std::int32_t pos, std::int32_t min, std::int64_t weite,
                     std::optional<std::int32_t> schritte, std::int32_t& ziel, bool waagrecht) {
  // A zone without width or a scale that is no positive number leaves the axis still.
  if (!schritte || *schritte <= 0 || weite <= 0) return;
  // More steps than joystick units cannot be told apart; the clamp keeps one step's
  // burst of single moves bounded when the stick stands outside the zone.
  const std::int32_t s = std::min(*schritte, std::int32_t{65535});
  // A narrow zone and a far stick give a step number far beyond 32 bits: held into 0..s first.
  const double schritt = static_cast<double>(std::int64_t{pos} - min) / (static_cast<double>(weite) / s);
  const std::int32_t t = gerundet(std::clamp(schritt, 0.0, static_cast<double>(s)));
  if (t == ziel || t == 0) return;
  const std::int64_t d = std::int64_t{t} - ziel;
  ziel = t;
  const std::int32_t einheit = d < 0 ? -1 : 1;
  for (std::int64_t i = 0; i < std::abs(d); ++i)
    injector_.mouse({m::Move, waagrecht ? einheit : 0, waagrecht ? 0 : einheit, 0});
}

}  // namespace tolvani::engine
