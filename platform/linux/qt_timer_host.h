#pragma once
// Timers keyed by identifier on the Qt UI thread: one periodic timerfd on the
// monotonic clock per id, watched by a QSocketNotifier, made at the id's first
// use and reused from then on. The kernel keeps each timer on its absolute
// schedule (start + k × interval), so a late wake-up never delays the ones after
// it and the timer runs at its interval on average. Every schedule starts on a
// whole millisecond of that clock, so timers whose expiries meet wake the program
// once. A timer that its own callback kills or sets again with the same interval
// (an action replaying itself) keeps its schedule too.

#include <map>
#include <memory>

#include "platform/timer_host.h"

class QSocketNotifier;

namespace tolvani::platform {

class QtTimerHost : public TimerHost {
 public:
  QtTimerHost() = default;
  ~QtTimerHost() override;
  QtTimerHost(const QtTimerHost&) = delete;
  QtTimerHost& operator=(const QtTimerHost&) = delete;

  // Throws std::system_error when the system has no timer left to give.
  void setTimer(int id, int intervalMs, TimerCallback callback) override;
  void killTimer(int id) override;
  bool isRunning(int id) const override;
  void killAll() override;

 private:
  struct Slot {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;  // owned; see the destructor
    TimerCallback callback;
    bool active = false;
    int interval = 0;
    // Its callback runs: an event loop inside it must not call it again.
    bool inCall = false;
  };
  // Shared with the callbacks under way, which may destroy the host.
  struct Calls {
    int running = 0;
    bool hostAlive = true;
  };

  void fire(Slot& slot);
  static void arm(const Slot& slot, int intervalMs);

  std::map<int, Slot> slots_;
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

}  // namespace tolvani::platform
