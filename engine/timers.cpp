#include "engine/timers.h"

#include <utility>

namespace tolvani::engine {

// "10" followed by the decimal digits of n: 100..109, then 1010..1015.
int timer_id::TimerTaste(int n) { return n < 10 ? 100 + n : 1000 + n; }

void Timers::SetTimer(int id, std::int32_t intervalMs, std::function<void()> callback) {
  // A timer asked for less than 1 ms runs at a 10 ms floor.
  if (intervalMs < 1) intervalMs = 10;
  host_.setTimer(id, intervalMs, std::move(callback));
}

void Timers::KillTimer(int id) { host_.killTimer(id); }

void Timers::TimerMerken(int n) { LaufendeTimer |= std::int32_t{1} << n; }

void Timers::TimerVergessen(int n) { LaufendeTimer &= ~(std::int32_t{1} << n); }

void Timers::AlleTimerKillen() {
  for (int id : timer_id::TimerListe) KillTimer(id);
}

}  // namespace tolvani::engine
