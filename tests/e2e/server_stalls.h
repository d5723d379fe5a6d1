#pragma once
// How long the X server kept a client waiting: a thread with a connection of its own asks
// the server for a round trip every millisecond and notes the longest wait for an answer,
// counting the time the machine kept the thread itself from asking. A server kept from
// running (a busy machine) holds back its own timers, its key repeat among them, as long.
//
// The header leaves out the X headers on purpose: they define macros that break gtest's.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

typedef struct _XDisplay Display;

namespace tolvani::e2e {

class ServerStalls {
 public:
  // Opens $DISPLAY and starts asking; throws std::runtime_error when there is no display.
  ServerStalls();
  ~ServerStalls();
  ServerStalls(const ServerStalls&) = delete;
  ServerStalls& operator=(const ServerStalls&) = delete;

  using Clock = std::chrono::steady_clock;

  // Stops asking.
  void stop();
  // After stop(): the longest part of a wait that lies between from and to, in ms.
  double longestStall(Clock::time_point from, Clock::time_point to) const;

 private:
  // A wait: when the answer came, and how long it was waited for beyond the pause.
  struct Wait {
    Clock::time_point answered;
    double ms;
  };

  Display* display_;
  std::atomic<bool> stop_{false};
  std::vector<Wait> waits_;
  std::thread thread_;
};

}  // namespace tolvani::e2e
