#include "platform/fakes/sim_clock.h"

#include <limits>
#include <utility>

namespace tolvani::platform::fakes {

class SimClock::Host : public TimerHost {
 public:
  explicit Host(SimClock& clock) : clock_(clock) {}

  struct Timer {
    int intervalMs;
    std::int64_t due;
    std::uint64_t sequence;  // order of setting, for timers due at the same moment
    TimerCallback callback;
  };

  void setTimer(int id, int intervalMs, TimerCallback callback) override {
    if (intervalMs < 1) intervalMs = 1;
    timers_[id] = Timer{intervalMs, clock_.now_ + intervalMs, ++clock_.sequence_,
                        std::move(callback)};
  }
  void killTimer(int id) override { timers_.erase(id); }
  bool isRunning(int id) const override { return timers_.count(id) != 0; }
  void killAll() override { timers_.clear(); }

  std::map<int, Timer> timers_;

 private:
  SimClock& clock_;
};

SimClock::SimClock() = default;
SimClock::~SimClock() = default;

TimerHost& SimClock::makeHost() {
  hosts_.push_back(std::make_unique<Host>(*this));
  return *hosts_.back();
}

std::size_t SimClock::runningTimers() const {
  std::size_t n = 0;
  for (const auto& h : hosts_) n += h->timers_.size();
  return n;
}

void SimClock::advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    // The earliest due timer over all hosts.
    Host* host = nullptr;
    int id = 0;
    std::int64_t due = std::numeric_limits<std::int64_t>::max();
    std::uint64_t seq = std::numeric_limits<std::uint64_t>::max();
    for (auto& h : hosts_) {
      for (auto& [timerId, t] : h->timers_) {
        if (t.due < due || (t.due == due && t.sequence < seq)) {
          host = h.get();
          id = timerId;
          due = t.due;
          seq = t.sequence;
        }
      }
    }
    if (host == nullptr || due > end) break;
    now_ = due;
    auto& timer = host->timers_.at(id);
    // Re-arm before the call, as a periodic timer does; the callback may kill or replace it.
    timer.due += timer.intervalMs;
    timer.sequence = ++sequence_;
    TimerCallback callback = timer.callback;  // the callback may replace the timer while it runs
    callback();
  }
  now_ = end;
}

}  // namespace tolvani::platform::fakes
