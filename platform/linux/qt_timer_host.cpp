#include "platform/linux/qt_timer_host.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>
#include <utility>

namespace tolvani::platform {

QtTimerHost::~QtTimerHost() {
  calls_->hostAlive = false;
  for (auto& [id, slot] : slots_) {
    slot.notifier->setEnabled(false);
    slot.notifier->disconnect();
    // A notifier must not be deleted inside its own activation.
    if (calls_->running > 0)
      slot.notifier->deleteLater();
    else
      delete slot.notifier;
    ::close(slot.fd);
  }
}

// Arms the timer to expire every intervalMs, the first time one interval from now
// rounded up to a whole millisecond of the monotonic clock, or disarms it with 0;
// either way expirations not yet read are dropped. Every timer of every host
// expires on that one millisecond grid, so timers whose expiries meet (the 1 ms
// sampling, the 5 ms tick, a 4 ms action) share one wake-up of the program.
void QtTimerHost::arm(const Slot& slot, int intervalMs) {
  const timespec period{intervalMs / 1000, static_cast<long>(intervalMs % 1000) * 1'000'000};
  itimerspec spec{.it_interval = period, .it_value = period};
  int flags = 0;
  if (intervalMs > 0) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr std::int64_t kMs = 1'000'000;
    const std::int64_t ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec + intervalMs * kMs;
    const std::int64_t first = (ns + kMs - 1) / kMs * kMs;
    spec.it_value = {static_cast<time_t>(first / 1'000'000'000), static_cast<long>(first % 1'000'000'000)};
    flags = TFD_TIMER_ABSTIME;
  }
  if (::timerfd_settime(slot.fd, flags, &spec, nullptr) != 0)
    throw std::system_error(errno, std::generic_category(), "timerfd_settime");
}

void QtTimerHost::fire(Slot& slot) {
  // Expirations since the last read. None when the timer was set or killed after the
  // notifier saw it expire: a set timer starts afresh, a killed one stays quiet.
  std::uint64_t expirations = 0;
  if (::read(slot.fd, &expirations, sizeof expirations) != sizeof expirations) return;
  if (slot.inCall) return;
  // One call however many expirations passed: the callbacks look at the present
  // (the pad, the held keys, the pointer) and none counts its calls to measure
  // time, so a burst would only repeat the same work, or jerk the pointer.
  // The schedule itself stays: the next call comes at the next expiry.
  TimerCallback run = slot.callback;  // it may replace itself while it runs
  const std::shared_ptr<Calls> calls = calls_;
  ++calls->running;
  slot.inCall = true;
  run();
  --calls->running;
  if (!calls->hostAlive) return;
  slot.inCall = false;
  if (!slot.active) arm(slot, 0);
}

void QtTimerHost::setTimer(int id, int intervalMs, TimerCallback callback) {
  Slot& slot = slots_[id];
  if (slot.fd < 0) {
    slot.fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (slot.fd < 0) {
      slots_.erase(id);
      throw std::system_error(errno, std::generic_category(), "timerfd_create");
    }
    slot.notifier = new QSocketNotifier(slot.fd, QSocketNotifier::Read);
    // std::map keeps the slot where it is for the host's lifetime.
    QObject::connect(slot.notifier, &QSocketNotifier::activated,
                     [this, &slot] { fire(slot); });
  }
  slot.callback = std::move(callback);
  intervalMs = std::max(intervalMs, 1);
  // Set again from its own callback with its interval: the schedule stays, so the replay
  // runs at the interval rather than at the interval plus each call's lateness.
  if (!(slot.inCall && slot.interval == intervalMs)) arm(slot, intervalMs);
  slot.interval = intervalMs;
  slot.active = true;
}

void QtTimerHost::killTimer(int id) {
  auto it = slots_.find(id);
  if (it == slots_.end() || !it->second.active) return;
  it->second.active = false;
  // Inside its own callback the timer is disarmed when the callback ends, unless set again.
  if (!it->second.inCall) arm(it->second, 0);
}

bool QtTimerHost::isRunning(int id) const {
  auto it = slots_.find(id);
  return it != slots_.end() && it->second.active;
}

void QtTimerHost::killAll() {
  for (auto& [id, slot] : slots_) killTimer(id);
}

}  // namespace tolvani::platform
