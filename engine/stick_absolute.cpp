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

// Halves go to the even neighbour; value lies within 32 bits.
std::int32_t rounded(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// The middle between two bounds, in 64 bits.
double centre(std::int32_t max, std::int32_t min) {
  return static_cast<double>(std::int64_t{max} - min) / 2.0 + min;
}

constexpr std::int32_t kEgoInterval = 4;

}  // namespace

void Stick::AbsolutePosition(const std::string& action) {
  const int mode = store::absoluteMode(action);
  if (mode == store::kCentre) {
    const std::int32_t x = rounded(centre(Zone[0], Zone[1]));
    const std::int32_t y = rounded(centre(Zone[2], Zone[3]));
    injector_.mouse({m::Move | m::Absolute, x, y, 0});
  } else if (mode == store::kFollow) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    read(x, y);
    injector_.mouse({m::Move | m::Absolute, x, y, 0});
    LaufendeAbsolut = action;
    timers_.SetTimer(z_.timerAbsolut, z_.followInterval, [this] { AbsolutePositionTakt(); });
    timers_.TimerMerken(z_.absoluteMark);
  } else {
    Ego = {std::int64_t{Zone[0]} - Zone[1], std::int64_t{Zone[2]} - Zone[3], Zone[1], Zone[3], action,
           store::readEgoScales(action)};
    AchsenSperre = 0;
    EgoshooterSchritt();
  }
}

void Stick::AbsolutePositionTakt() {
  timers_.KillTimer(z_.timerAbsolut);
  timers_.TimerVergessen(z_.absoluteMark);
  const std::string action = LaufendeAbsolut;
  AbsolutePosition(action);
}

void Stick::EgoshooterSchritt() {
  std::int32_t x = 0;
  std::int32_t y = 0;
  read(x, y);
  if (AchsenSperre != 1 && AchsenSperre != 3)
    egoAxis(x, Ego.xmin, Ego.width, Ego.scales.x, EgoZielX, true);
  if (AchsenSperre != 2 && AchsenSperre != 3)
    egoAxis(y, Ego.ymin, Ego.height, Ego.scales.y, EgoZielY, false);
  if (AchsenSperre == 3) return;
  timers_.SetTimer(z_.timerAbsolut, kEgoInterval, [this] { EgoshooterSchritt(); });
  timers_.TimerMerken(z_.egoMark);
}

void Stick::egoAxis(std::int32_t pos, std::int32_t min, std::int64_t extent,
                    std::optional<std::int32_t> steps, std::int32_t& target, bool horizontal) {
  // A zone without width or a scale that is no positive number leaves the axis still.
  if (!steps || *steps <= 0 || extent <= 0) return;
  // More steps than joystick units cannot be told apart; the clamp keeps one step's
  // burst of single moves bounded when the stick stands outside the zone.
  const std::int32_t s = std::min(*steps, std::int32_t{65535});
  // A narrow zone and a far stick give a step number far beyond 32 bits: held into 0..s first.
  const double step = static_cast<double>(std::int64_t{pos} - min) / (static_cast<double>(extent) / s);
  const std::int32_t t = rounded(std::clamp(step, 0.0, static_cast<double>(s)));
  if (t == target || t == 0) return;
  const std::int64_t d = std::int64_t{t} - target;
  target = t;
  const std::int32_t unit = d < 0 ? -1 : 1;
  for (std::int64_t i = 0; i < std::abs(d); ++i)
    injector_.mouse({m::Move, horizontal ? unit : 0, horizontal ? 0 : unit, 0});
}

}  // namespace tolvani::engine
