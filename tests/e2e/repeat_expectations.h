#pragma once
// What a held key's repeat looks like to X clients, as a keyboard's held key gives it.

#include <gtest/gtest.h>

#include <vector>

#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {

// Sets the desktop's repeat for a test, and the one Xvfb starts with back at its end,
// whatever failed: tests share the display.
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

// The presses of a held key came as a keyboard repeats it: the first repeat delay after
// the press, the next ones interval apart, each within a quarter of its gap.
inline ::testing::AssertionResult repeatsAt(const std::vector<unsigned long>& presses,
                                            unsigned delay, unsigned interval) {
  for (std::size_t i = 1; i < presses.size(); ++i) {
    const unsigned long expected = i == 1 ? delay : interval;
    const unsigned long gap = presses[i] - presses[i - 1];
    if (gap < expected - expected / 4 || gap > expected + expected / 4)
      return ::testing::AssertionFailure()
             << "press " << i << " came " << gap << " ms after the one before, not " << expected;
  }
  return ::testing::AssertionSuccess();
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
