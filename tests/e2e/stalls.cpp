#include "tests/e2e/stalls.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tolvani::e2e {

namespace {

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
}

double Stalls::within(Clock::time_point from, Clock::time_point to) const {
  return std::max(machine_.longestStall(from, to), server_.longestStall(from, to));
}

double Stalls::within(unsigned long serverFrom, unsigned long serverTo) const {
  // A server time names a whole millisecond: the stretch ends with the end of the last one.
  return within(fromServer(serverFrom), fromServer(serverTo) + std::chrono::milliseconds(1));
}

}  // namespace tolvani::e2e
