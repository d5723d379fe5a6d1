#include "tests/e2e/stalls.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "tests/support/program_driver.h"

namespace tolvani::e2e {

namespace {

using Ms = std::chrono::duration<double, std::milli>;

// The program's timers expire on one 1 ms grid, and while a scheme runs its sampling wakes
// it at every millisecond: a look that comes later than that after the one before came late
// by the rest.
constexpr auto kLookPeriod = std::chrono::milliseconds(1);

// The X server stamps its events with the milliseconds of the monotonic clock, which
// steady_clock reads, cut to 32 bits: the start of such a millisecond.
Stalls::Clock::time_point fromServer(unsigned long serverMs) {
  const auto now =
      std::chrono::floor<std::chrono::milliseconds>(Stalls::Clock::now().time_since_epoch());
  const auto ago = static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.count()) - serverMs);
  if (ago > std::chrono::milliseconds(std::chrono::hours(1)).count())
    throw std::runtime_error("the X server's time is not the monotonic clock's");
  return Stalls::Clock::time_point(now - std::chrono::milliseconds(ago));
}

}  // namespace

void Stalls::stop() {
  machine_.stop();
  server_.stop();
  stopped_ = Clock::now();
  if (program_ != nullptr) looks_ = program_->looks();
}

double Stalls::within(Clock::time_point from, Clock::time_point to) const {
  return std::max(
      {machine_.longestStall(from, to), server_.longestStall(from, to), programWithin(from, to)});
}

double Stalls::within(unsigned long serverFrom, unsigned long serverTo) const {
  // A server time names a whole millisecond: the stretch ends with the end of the last one.
  return within(fromServer(serverFrom), fromServer(serverTo) + std::chrono::milliseconds(1));
}

// Each look was due a period after the one before; after the last one the program was due
// to look again until the stop.
double Stalls::programWithin(Clock::time_point from, Clock::time_point to) const {
  double longest = 0;
  for (std::size_t i = 0; i < looks_.size(); ++i) {
    const auto begin = std::max(looks_[i] + kLookPeriod, from);
    const auto end = std::min(i + 1 < looks_.size() ? looks_[i + 1] : stopped_, to);
    if (end > begin) longest = std::max(longest, Ms(end - begin).count());
  }
  return longest;
}

}  // namespace tolvani::e2e
