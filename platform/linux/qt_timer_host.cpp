#include "platform/linux/qt_timer_host.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace tolvani::platform {

QtTimerHost::~QtTimerHost() {
  for (auto& [id, slot] : slots_) {
    slot.timer->stop();
    slot.timer->disconnect();
    // A timer must not be deleted inside its own timeout.
    if (*firing_ > 0)
      slot.timer->deleteLater();
    else
      delete slot.timer;
  }
}

void QtTimerHost::setTimer(int id, int intervalMs, TimerCallback callback) {
  Slot& slot = slots_[id];
  if (slot.timer == nullptr) {
    slot.timer = new QTimer();
    slot.timer->setTimerType(Qt::PreciseTimer);
    // std::map keeps the slot where it is for the host's lifetime.
    QObject::connect(slot.timer, &QTimer::timeout, [&slot, firing = firing_] {
      // A copy: the callback may replace itself or destroy the host while it runs.
      TimerCallback run = slot.callback;
      ++*firing;
      run();
      --*firing;
    });
  }
  slot.callback = std::move(callback);
  slot.timer->start(std::max(intervalMs, 1));
}

void QtTimerHost::killTimer(int id) {
  if (auto it = slots_.find(id); it != slots_.end()) it->second.timer->stop();
}

bool QtTimerHost::isRunning(int id) const {
  auto it = slots_.find(id);
  return it != slots_.end() && it->second.timer->isActive();
}

void QtTimerHost::killAll() {
  for (auto& [id, slot] : slots_) slot.timer->stop();
}

}  // namespace tolvani::platform
