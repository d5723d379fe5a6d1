// Absolute position: the stick's square stands for the whole screen. Mode 0 puts
// the pointer on the zone's centre once, mode 1 follows the stick, and the
// Egoshooter turns the stick's travel across the zone into single-unit moves.

#include <algorithm>
#include <cmath>

#include "engine/action_fields.h"
#include "engine/engine.h"
#include "engine/stick.h"
#include "engine/text_fields.h"

namespace tolvani::engine {

namespace m = platform::mouse;

namespace {

// Halves go to the even neighbour.
std::int32_t gerundet(double wert) { return static_cast<std::int32_t>(std::nearbyint(wert)); }

constexpr std::int32_t EgoIntervall = 4;

}  // namespace

void Stick::AbsolutePosition(const std::string& aktion) {
  const int modus = absolutModus(aktion);
  if (modus == 0) {
    const std::int32_t x = gerundet((Zone[0] - Zone[1]) / 2.0 + Zone[1]);
    const std::int32_t y = gerundet((Zone[2] - Zone[3]) / 2.0 + Zone[3]);
    e_.mouseEvent(m::Move | m::Absolute, x, y, 0);
  } else if (modus == 1) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    lesen(x, y);
    e_.mouseEvent(m::Move | m::Absolute, x, y, 0);
    LaufendeAbsolut = aktion;
    e_.timers.SetTimer(z_.timerAbsolut, z_.folgeIntervall, [this] { AbsolutePositionTakt(); });
    e_.timers.TimerMerken(z_.merkAbsolut);
  } else {
    Ego = {Zone[0] - Zone[1], Zone[2] - Zone[3], Zone[1], Zone[3], aktion};
    AchsenSperre = 0;
    EgoshooterSchritt();
  }
}

void Stick::AbsolutePositionTakt() {
  e_.timers.KillTimer(z_.timerAbsolut);
  e_.timers.TimerVergessen(z_.merkAbsolut);
  const std::string aktion = LaufendeAbsolut;
  AbsolutePosition(aktion);
}

void Stick::EgoshooterSchritt() {
  const auto f = split(Ego.aktion, ',');
  std::int32_t x = 0;
  std::int32_t y = 0;
  lesen(x, y);
  if (AchsenSperre != 1 && AchsenSperre != 3)
    egoAchse(x, Ego.xmin, Ego.breite, feld(f, 2), EgoZielX, true);
  if (AchsenSperre != 2 && AchsenSperre != 3)
    egoAchse(y, Ego.ymin, Ego.hoehe, feld(f, 3), EgoZielY, false);
  if (AchsenSperre == 3) return;
  e_.timers.SetTimer(z_.timerAbsolut, EgoIntervall, [this] { EgoshooterSchritt(); });
  e_.timers.TimerMerken(z_.merkEgo);
}

void Stick::egoAchse(std::int32_t pos, std::int32_t min, std::int32_t weite,
                     const std::string& skala, std::int32_t& ziel, bool waagrecht) {
  // A zone without width or a scale that is no positive number leaves the axis still.
  const auto schritte = ganzeZahl(skala);
  if (!schritte || *schritte <= 0 || weite <= 0) return;
  // More steps than joystick units cannot be told apart; the clamp keeps one step's
  // burst of single moves bounded when the stick stands outside the zone.
  const std::int32_t s = std::min(*schritte, std::int32_t{65535});
  const std::int32_t t = std::clamp(gerundet((pos - min) / (static_cast<double>(weite) / s)), 0, s);
  if (t == ziel || t == 0) return;
  const std::int32_t d = t - ziel;
  ziel = t;
  const std::int32_t einheit = d < 0 ? -1 : 1;
  for (std::int32_t i = 0; i < std::abs(d); ++i)
    e_.mouseEvent(m::Move, waagrecht ? einheit : 0, waagrecht ? 0 : einheit, 0);
}

}  // namespace tolvani::engine
