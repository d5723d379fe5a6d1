#pragma once
// The machine's own 1 ms timer: a C loop that waits on a timerfd and notes how late
// each wake-up comes. It is the floor under every figure that waits for a timer (the
// run's tick, a layer switch that the scheduler interrupts, the X server's repeat), so
// the benchmarks that show such figures measure it in the same run and print it beside
// them, and timing tests judge how late the program may be by how late the machine was:
// a reader can then tell the program from the machine.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tolvani::tests {

class MachineTimer {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the loop on a thread of its own.
  MachineTimer();
  // Stops it.
  ~MachineTimer();
  MachineTimer(const MachineTimer&) = delete;
  MachineTimer& operator=(const MachineTimer&) = delete;

  // How late the wake-ups came, in ms.
  struct Lateness {
    double median = 0;
    double p99 = 0;
    double max = 0;
    std::size_t wakeups = 0;
    // "machine's own 1 ms timer in the same run, late by median …, p99 …, max … (N wake-ups)"
    std::string text() const;
  };
  // Stops the loop; what it saw.
  Lateness stop();

  // After stop(): the longest time between from and to that the machine kept the timer
  // waiting past a due wake-up, in ms. Whatever waits for a timer in that time (the
  // program's tick, the X server's repeat) may have come that much late.
  double longestStall(Clock::time_point from, Clock::time_point to) const;
  // After stop(): how many expiries of a timer of that period the stalls between from
  // and to swallowed, as one late call stands for all that a stall held back.
  std::size_t periodsSwallowed(std::chrono::milliseconds period, Clock::time_point from,
                               Clock::time_point to) const;

  // The loop alone, on the calling thread, noting nothing: what the CPU floor of a
  // program that wakes every millisecond is measured on. Returns only when the timer fails.
  static int runForever();

 private:
  void loop();
  // The part of each stall that lies between from and to, in ms.
  std::vector<double> stallsWithin(Clock::time_point from, Clock::time_point to) const;

  // A wake-up: the expiry it was due at, and how late it came.
  struct WakeUp {
    Clock::time_point due;
    double lateMs;
  };

  // The first expiry, which the timer's start sets; every later one lies a whole number
  // of periods after it.
  Clock::time_point first_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::vector<WakeUp> wakeUps_;
  std::thread thread_;
};

}  // namespace tolvani::tests
