#pragma once
// How late anything that waits for a timer may have come in a stretch of a test: as long as
// the machine kept its own 1 ms timer waiting, the X server kept a client waiting, or, where
// the test drives the program, the program's own timers came late, within that stretch.
// A timer due in a stretch is late by a stall only in the part of it that lies there, so a
// test judges each of its stretches (a gap between two repeats, a short press) by the stalls
// of that stretch, not by the longest of the whole test.
//
// The header leaves out the X headers on purpose: they define macros that break gtest's.

#include <chrono>
#include <vector>

#include "tests/e2e/server_stalls.h"
#include "tests/support/machine_timer.h"

namespace tolvani::e2e {

class ProgramDriver;

class Stalls {
 public:
  using Clock = std::chrono::steady_clock;

  // Watches the machine and the X server of $DISPLAY from now on.
  Stalls() = default;
  // Watches the program's own timers as well, by its looks at the pad; they look at every
  // wake-up while a scheme runs.
  explicit Stalls(const ProgramDriver& program) : program_(&program) {}
  Stalls(const Stalls&) = delete;
  Stalls& operator=(const Stalls&) = delete;

  // Stops watching.
  void stop();

  // After stop(): the longest stall between from and to, in ms.
  double within(Clock::time_point from, Clock::time_point to) const;
  // The same between two times of the X server, as it stamps its events.
  double within(unsigned long serverFrom, unsigned long serverTo) const;

 private:
  // The longest time between from and to that the program's timers came late by.
  double programWithin(Clock::time_point from, Clock::time_point to) const;

  tests::MachineTimer machine_;
  ServerStalls server_;
  const ProgramDriver* program_ = nullptr;
  std::vector<Clock::time_point> looks_;
  Clock::time_point stopped_;
};

}  // namespace tolvani::e2e
