#pragma once
// What a held key's repeat looks like to X clients, as a keyboard's held key gives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/stalls.h"
#include "tests/e2e/x_test_client.h"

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

// How many times the longest stall within a gap a repeat may come late by. The stalls are
// those of threads of their own, held back at other moments than the server's repeat: on a
// busy machine a repeat came later than the longest of them by up to a sixth more, and a
// few milliseconds in a short gap.
inline constexpr double kStallMargin = 2;

// A held key repeats as a keyboard's does: the first repeat delay after the press, the next
// ones interval apart, until the key stops repeating at until (its release, or the press of
// another key that repeats in its place); with an interval of 0 it does not repeat. The X
// server's repeat waits on a timer like any other, so a machine or a server that kept the
// timers waiting makes a repeat late by as much. A repeat that comes early, too often, at
// another rate or not at all is a fault whatever the machine did; one that comes late is a
// fault only beyond the stall within its own gap (stalls, stopped once the key stopped).
//
// No repeat comes a quarter of its gap early, nor later than a quarter of its gap and the
// margin on the stall within it, none is missing before until, and no more come than fit.
inline ::testing::AssertionResult repeatsAt(const std::vector<unsigned long>& presses,
                                            unsigned long until, unsigned delay, unsigned interval,
                                            const Stalls& stalls) {
  if (presses.empty()) return ::testing::AssertionFailure() << "the key was not pressed";
  if (interval == 0) {
    if (presses.size() == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the key repeated " << presses.size() - 1 << " times";
  }
  // The gaps between the presses, and the one from the last press until the key stopped.
  for (std::size_t i = 1; i <= presses.size(); ++i) {
    const bool last = i == presses.size();
    const unsigned long expected = i == 1 ? delay : interval;
    const unsigned long at = last ? until : presses[i];
    const unsigned long gap = at - presses[i - 1];
    if (!last && gap < expected - expected / 4)
      return ::testing::AssertionFailure()
             << "press " << i << " came " << gap << " ms after the one before, not " << expected;
    const double stall = stalls.within(presses[i - 1], at);
    if (static_cast<double>(gap) >
        static_cast<double>(expected + expected / 4) + kStallMargin * stall)
      return ::testing::AssertionFailure()
             << (last ? "no repeat came in the " : "press " + std::to_string(i) + " came ") << gap
             << " ms after press " << i - 1 << ", not " << expected
             << " (the timers stalled by up to " << stall << " ms meanwhile)";
  }
  // As none comes early (the server's times are whole milliseconds): the press and every
  // repeat on time.
  const unsigned long heldMs = until - presses.front();
  const std::size_t most = heldMs + 1 < delay ? 1 : 2 + (heldMs + 1 - delay) / interval;
  if (presses.size() > most)
    return ::testing::AssertionFailure()
           << presses.size() << " presses in " << heldMs << " ms, where " << most << " fit";
  return ::testing::AssertionSuccess();
}

// The presses of a key until its release.
inline ::testing::AssertionResult repeatsAt(const XTestClient::KeyHistory& key, unsigned delay,
                                            unsigned interval, const Stalls& stalls) {
  return repeatsAt(key.presses, key.released, delay, interval, stalls);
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
