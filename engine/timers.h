#pragma once
// The fixed identifiers of the timers set on the run window, and their bookkeeping.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/timer_host.h"

namespace tolvani::engine {

namespace timer_id {
// Per stick: key channel 1, key channel 2, mouse channel 1, mouse channel 2, absolute position.
inline constexpr int TimerTaste1Links = 0;
inline constexpr int TimerTaste2Links = 1;
inline constexpr int TimerMaus1Links = 2;
inline constexpr int TimerMaus2Links = 15;
inline constexpr int TimerAbsolutLinks = 1414;
inline constexpr int TimerTaste1Rechts = 3;
inline constexpr int TimerTaste2Rechts = 4;
inline constexpr int TimerMaus1Rechts = 5;
inline constexpr int TimerMaus2Rechts = 6;
inline constexpr int TimerAbsolutRechts = 1313;
inline constexpr int TimerSchub = 1111;
inline constexpr int TimerAbtastung = 3939;
// Button / d-pad row n (0..15): "10" followed by n, read as a number (100..109, 1010..1015).
int TimerTaste(int n);

// What AlleTimerKillen ends, in this order.
inline constexpr std::array<int, 26> TimerListe{0,   1,   2,   15,  1414, 3,    4,    5,    6,
                                                1313, 100, 101, 102, 103,  104,  105,  106,  107,
                                                108, 109, 1010, 1011, 1012, 1013, 1014, 1015};
}  // namespace timer_id

// The window timer of the run window, on Platform::windowTimers.
namespace window_timer_id {
inline constexpr int tmrSpiel = 1;
}  // namespace window_timer_id

class Timers {
 public:
  // host: the timers set on the run window.
  explicit Timers(platform::TimerHost& host) : host_(host) {}

  // SetTimer on the run window: an interval below 1 ms runs every 10 ms.
  void SetTimer(int id, std::int32_t intervalMs, std::function<void()> callback);
  void KillTimer(int id);
  void TimerMerken(int n);
  void TimerVergessen(int n);
  // Kills every id of TimerListe, in its order.
  void AlleTimerKillen();
  // Kills every timer set on the run window, whatever its id (the window goes).
  void killAll() { host_.killAll(); }

  std::int32_t LaufendeTimer = 0;

 private:
  platform::TimerHost& host_;
};

}  // namespace tolvani::engine
