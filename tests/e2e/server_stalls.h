#pragma once
// How long the X server kept a client waiting: a thread with a connection of its own asks
// the server for a round trip every 2 ms and notes the longest. A server kept from running
// (a busy machine) holds back its own timers, its key repeat among them, as long.
//
// The header leaves out the X headers on purpose: they define macros that break gtest's.

#include <atomic>
#include <thread>

typedef struct _XDisplay Display;

namespace tolvani::e2e {

class ServerStalls {
 public:
  // Opens $DISPLAY and starts asking; throws std::runtime_error when there is no display.
  ServerStalls();
  ~ServerStalls();
  ServerStalls(const ServerStalls&) = delete;
  ServerStalls& operator=(const ServerStalls&) = delete;

  // Stops asking; the longest round trip, in ms.
  double stop();

 private:
  Display* display_;
  std::atomic<bool> stop_{false};
  double longestMs_ = 0;
  std::thread thread_;
};

}  // namespace tolvani::e2e
