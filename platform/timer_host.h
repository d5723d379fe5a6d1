#pragma once
// Timers keyed by an identifier, all firing on the one UI thread.
//
// setTimer replaces a timer of the same id and restarts it; killTimer of an id
// that does not run does nothing; a callback may kill or set its own id (or any
// other); destroying the host ends all its timers. A timer fires every interval
// until it is killed. The host runs the interval it is given (at least 1 ms);
// what an interval below 1 means is the caller's business.

#include <functional>

namespace tolvani::platform {

using TimerCallback = std::function<void()>;

class TimerHost {
 public:
  virtual ~TimerHost() = default;
  virtual void setTimer(int id, int intervalMs, TimerCallback callback) = 0;
  virtual void killTimer(int id) = 0;
  virtual bool isRunning(int id) const = 0;
  virtual void killAll() = 0;
};

}  // namespace tolvani::platform
