#pragma once
// Timers keyed by identifier on the Qt UI thread: one precise QTimer per id,
// made at the id's first use and reused from then on.

#include <map>
#include <memory>

#include "platform/timer_host.h"

class QTimer;

namespace tolvani::platform {

class QtTimerHost : public TimerHost {
 public:
  QtTimerHost() = default;
  ~QtTimerHost() override;
  QtTimerHost(const QtTimerHost&) = delete;
  QtTimerHost& operator=(const QtTimerHost&) = delete;

  void setTimer(int id, int intervalMs, TimerCallback callback) override;
  void killTimer(int id) override;
  bool isRunning(int id) const override;
  void killAll() override;

 private:
  struct Slot {
    QTimer* timer = nullptr;  // owned; see the destructor
    TimerCallback callback;
  };

  std::map<int, Slot> slots_;
  // Callbacks under way; shared so that a callback may destroy the host.
  std::shared_ptr<int> firing_ = std::make_shared<int>(0);
};

}  // namespace tolvani::platform
