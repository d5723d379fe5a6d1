#pragma once
// What a held key's repeat looks like to X clients, as a keyboard's held key gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/e2e/server_stalls.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/machine_timer.h"

namespace tolvani::e2e {

// Sets the desktop's repeat for a test, and the one Xvfb starts with back at its end,
// whatever failed: the tests that follow on the same display (the whole suite in one
// process) start from Xvfb's.
class DesktopRepeat {
 public:
  static constexpr XTestClient::Repeat kXvfb{true, 660, 40};

  explicit DesktopRepeat(XTestClient& client) : client_(client) {}
  ~DesktopRepeat() { client_.setDesktopRepeat(kXvfb); }
  DesktopRepeat(const DesktopRepeat&) = delete;
  DesktopRepeat& operator=(const DesktopRepeat&) = delete;

  void set(const XTestClient::Repeat& repeat) { client_.setDesktopRepeat(repeat); }

 private:
  XTestClient& client_;
};

// How late anything that waits for a timer may come while a key is held: as long as the
// machine kept its own 1 ms timer waiting, or the X server kept a client waiting, meanwhile.
// Those are threads of their own, stalled at other moments than the server's repeat: on a
// busy machine the server's longest stall came up to twice as long as theirs.
class Stalls {
 public:
  // How late a timer may have come since the object was made, in ms.
  double stop() { return kMargin * std::max(machine_.stop().max, server_.stop()); }

 private:
  static constexpr double kMargin = 2;
  tests::MachineTimer machine_;
  ServerStalls server_;
};

// A held key repeats as a keyboard's does: the first repeat delay after the press, the next
// ones interval apart, until the key goes up. The X server's repeat waits on a timer like any
// other, so a machine or a server that kept the timers waiting makes a repeat late by as much:
// stallMs is the longest stall while the key was held (Stalls). A repeat that comes early, too
// often, at another rate or not at all is a fault whatever the machine did; one that comes
// late is a fault only beyond that stall.
//
// No repeat comes a quarter of its gap early, nor later than a quarter of its gap and the stall.
inline ::testing::AssertionResult repeatsAt(const std::vector<unsigned long>& presses,
                                            unsigned delay, unsigned interval, double stallMs) {
  for (std::size_t i = 1; i < presses.size(); ++i) {
    const unsigned long expected = i == 1 ? delay : interval;
    const unsigned long gap = presses[i] - presses[i - 1];
    if (gap < expected - expected / 4 ||
        static_cast<double>(gap) > static_cast<double>(expected + expected / 4) + stallMs)
      return ::testing::AssertionFailure()
             << "press " << i << " came " << gap << " ms after the one before, not " << expected
             << " (the machine stalled its timers by up to " << stallMs << " ms)";
  }
  return ::testing::AssertionSuccess();
}

// The least number of presses of a key held heldMs: the press and every repeat that fits,
// each gap late by the stall at the most. interval 0: the key does not repeat.
inline std::size_t leastPresses(unsigned long heldMs, unsigned delay, unsigned interval,
                                double stallMs) {
  if (interval == 0 || static_cast<double>(heldMs) < delay + stallMs) return 1;
  return 1 + static_cast<std::size_t>((static_cast<double>(heldMs - delay) - stallMs) /
                                      (interval + stallMs));
}

// The most presses of a key held heldMs: the press and every repeat on time, as none comes
// early (the server's times are whole milliseconds).
inline std::size_t mostPresses(unsigned long heldMs, unsigned delay, unsigned interval) {
  if (interval == 0 || heldMs + 1 < delay) return 1;
  return 2 + (heldMs + 1 - delay) / interval;
}

// A client without detectable auto-repeat sees each repeat as a release and a press; one
// with it (Wine's X11 driver turns it on) sees the presses alone and one release at the end.
inline ::testing::AssertionResult seenAsAKeyboardsRepeat(const XTestClient::KeyHistory& plain,
                                                         const XTestClient::KeyHistory& detecting) {
  if (plain.presses != detecting.presses)
    return ::testing::AssertionFailure() << "the two clients saw other presses";
  if (plain.releases != static_cast<int>(plain.presses.size()))
    return ::testing::AssertionFailure()
           << plain.presses.size() << " presses but " << plain.releases << " releases";
  if (detecting.releases != 1)
    return ::testing::AssertionFailure()
           << detecting.releases << " releases with detectable auto-repeat";
  return ::testing::AssertionSuccess();
}

}  // namespace tolvani::e2e
