#pragma once
// A simulated clock for tests: timer hosts made from it fire their timers in
// time order when the test advances the clock. Nothing runs on its own.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/timer_host.h"

namespace tolvani::platform::fakes {

class SimClock {
 public:
  SimClock();
  ~SimClock();

  std::int64_t nowMs() const { return now_; }
  // Fires every timer that falls due up to now + ms, in time order (timers due
  // at the same moment in the order they were set), then stands at now + ms.
  void advance(std::int64_t ms);

  // A new timer host on this clock; the clock keeps it alive.
  TimerHost& makeHost();
  // How many timers run, over all hosts.
  std::size_t runningTimers() const;

 private:
  class Host;
  friend class Host;
  std::int64_t now_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<std::unique_ptr<Host>> hosts_;
};

}  // namespace tolvani::platform::fakes
