#include "platform/linux/x_display_claim.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <latch>
#include <memory>
#include <vector>

#include "tests/e2e/qt_app.h"

namespace tolvani::platform {
namespace {

// Claims made at the same moment, each on a thread of its own: exactly one holds the display,
// and once it is gone with its connection, as a killed program's goes, the next round's
// claims find the display free.
TEST(DisplayClaim, OfClaimsMadeAtTheSameMomentExactlyOneHoldsTheDisplay) {
  e2e::testApplication();
  constexpr int kClaims = 8;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    std::atomic<int> held = 0;
    std::latch ready(kClaims);
    std::latch looked(kClaims);
    std::vector<std::unique_ptr<QThread>> claims;
    for (int i = 0; i < kClaims; ++i) {
      claims.emplace_back(QThread::create([&] {
        ready.arrive_and_wait();
        const DisplayClaim claim([] {});
        if (claim.held()) ++held;
        // Every claim stands until each one has looked.
        looked.arrive_and_wait();
      }));
      claims.back()->start();
    }
    for (const auto& claim : claims) claim->wait();
    EXPECT_EQ(held, 1);
  }
}

}  // namespace
}  // namespace tolvani::platform
