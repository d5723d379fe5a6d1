#pragma once
// The machine's own 1 ms timer: a C loop that waits on a timerfd and notes how late
// each wake-up comes. It is the floor under every figure that waits for a timer (the
// run's tick, a layer switch that the scheduler interrupts), so the benchmarks that
// show such figures measure it in the same run and print it beside them: a reader can
// then tell the program from the machine.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tolvani::bench {

class MachineTimer {
 public:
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

  // The loop alone, on the calling thread, noting nothing: what the CPU floor of a
  // program that wakes every millisecond is measured on. Returns only when the timer fails.
  static int runForever();

 private:
  void loop();

  // The first expiry, which the timer's start sets; every later one lies a whole number
  // of periods after it.
  std::chrono::steady_clock::time_point first_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::vector<double> latenessMs_;
  std::thread thread_;
};

}  // namespace tolvani::bench
