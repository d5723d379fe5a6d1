/*
 * Measures how late a 1 ms periodic timerfd wakes a thread of its own, and answers questions about
 * those delays afterwards. The constructor arms the timer through everyMillisecond and starts
 * loop, which blocks on read and appends one WakeUp for each return. stop() joins that thread and
 * sums the lateness up with percentile. stallsWithin, longestStall and periodsSwallowed read
 * wakeUps_ without locking, so they belong after stop() has joined the thread. runForever arms the
 * same kind of timer on the calling thread and records nothing.
 */
#include "tests/support/machine_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "tests/support/percentile.h"

namespace tolvani::tests {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kPeriod = std::chrono::milliseconds(1);

// A timerfd that expires on every whole millisecond of the monotonic clock, from the
// one after next on, as the program's timers do; -1 when there is none. first: that expiry.
int everyMillisecond(Clock::time_point& first) {
  // steady_clock is CLOCK_MONOTONIC here.
  const auto now = Clock::now().time_since_epoch();
  // The whole millisecond at or after now, plus one period: at 5.3 ms this gives 7 ms.
  const auto next = std::chrono::ceil<std::chrono::milliseconds>(now) + kPeriod;
  first = Clock::time_point(std::chrono::duration_cast<Clock::duration>(next));
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(next).count();
  const itimerspec everyMs{.it_interval = {0, kPeriod.count()},
                           .it_value = {static_cast<time_t>(ns / 1'000'000'000), ns % 1'000'000'000}};
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  if (fd >= 0 && timerfd_settime(fd, TFD_TIMER_ABSTIME, &everyMs, nullptr) == 0) return fd;
  if (fd >= 0) close(fd);
  return -1;
}

}  // namespace

MachineTimer::MachineTimer() : fd_(everyMillisecond(first_)) {
  if (fd_ < 0) throw std::runtime_error("cannot start a 1 ms timerfd");
  thread_ = std::thread([this] { loop(); });
}

MachineTimer::~MachineTimer() {
  stop();
  close(fd_);
}

// A wake-up is late by the time since the first expiry it reads: a wake-up that reads
// several came that much after the first of them.
void MachineTimer::loop() {
  std::uint64_t expired = 0;
  // The read blocks until at least one expiry and yields how many have passed since the last read.
  // stop_ is checked only between reads, so stop() waits up to one period for the join.
  for (std::uint64_t n = 0; !stop_ && read(fd_, &n, sizeof n) == sizeof n;) {
    // Due is the earliest expiry of this batch: with expired at 4 and n at 3, this wake-up is
    // timed from first_ + 4 ms and the next one from first_ + 7 ms.
    const Clock::time_point due = first_ + expired * kPeriod;
    expired += n;
    wakeUps_.push_back(
        {due, std::max(0.0, std::chrono::duration<double, std::milli>(Clock::now() - due).count())});
  }
}

MachineTimer::Lateness MachineTimer::stop() {
  // A second call joins nothing and returns the same figures from the kept wake-ups.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  std::vector<double> ms;
  for (const WakeUp& w : wakeUps_) ms.push_back(w.lateMs);
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  return {percentile(ms, 0.5), percentile(ms, 0.99), ms.back(), ms.size()};
}

std::vector<double> MachineTimer::stallsWithin(Clock::time_point from, Clock::time_point to) const {
  using Ms = std::chrono::duration<double, std::milli>;
  std::vector<double> ms;
  for (const WakeUp& w : wakeUps_) {
    const auto begin = std::max(w.due, from);
    // Each wake-up stands for a stall from its due time to due plus its lateness, clipped to
    // [from, to]. A stall wholly outside that span gives no entry.
    const auto end = std::min(w.due + std::chrono::duration_cast<Clock::duration>(Ms(w.lateMs)), to);
    if (end > begin) ms.push_back(Ms(end - begin).count());
  }
  return ms;
}

double MachineTimer::longestStall(Clock::time_point from, Clock::time_point to) const {
  const std::vector<double> ms = stallsWithin(from, to);
  return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
}

std::size_t MachineTimer::periodsSwallowed(std::chrono::milliseconds period, Clock::time_point from,
                                           Clock::time_point to) const {
  const double periodMs = std::chrono::duration<double, std::milli>(period).count();
  std::size_t swallowed = 0;
  // Each stall counts whole periods only: a 3.7 ms stall with a 1 ms period swallows 3, and one
  // shorter than a period swallows none.
  for (const double ms : stallsWithin(from, to)) swallowed += static_cast<std::size_t>(ms / periodMs);
  return swallowed;
}

std::string MachineTimer::Lateness::text() const {
  char text[160];
  std::snprintf(text, sizeof text,
                "machine's own 1 ms timer in the same run, late by median %.3f ms, p99 %.3f ms, "
                "max %.3f ms (%zu wake-ups)",
                median, p99, max, wakeups);
  return text;
}

int MachineTimer::runForever() {
  Clock::time_point first;
  const int fd = everyMillisecond(first);
  for (std::uint64_t n = 0; fd >= 0 && read(fd, &n, sizeof n) == sizeof n;) {
  }
  // Reached only when the timer cannot be made or a read fails.
  return 1;
}

}  // namespace tolvani::tests
