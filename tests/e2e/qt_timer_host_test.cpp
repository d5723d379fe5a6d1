#include "platform/linux/qt_timer_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/qt_app.h"

namespace tolvani::platform {
namespace {

using e2e::waitUntil;

class QtTimerHostTest : public ::testing::Test {
 protected:
  void SetUp() override { e2e::testApplication(); }

  // Lets a 1 ms timer on a host of its own fire a few times: long enough for
  // any timer of the host under test that still ran to fire as well.
  void letTimersRun() {
    QtTimerHost witness;
    int ticks = 0;
    witness.setTimer(0, 1, [&] { ++ticks; });
    ASSERT_TRUE(waitUntil([&] { return ticks >= 5; }));
  }

  QtTimerHost host;
};

TEST_F(QtTimerHostTest, TimerFiresUntilKilledAndIdZeroIsValid) {
  int fired = 0;
  host.setTimer(0, 1, [&] { ++fired; });
  EXPECT_TRUE(host.isRunning(0));
  ASSERT_TRUE(waitUntil([&] { return fired >= 3; }));
  host.killTimer(0);
  EXPECT_FALSE(host.isRunning(0));
  const int atKill = fired;
  letTimersRun();
  EXPECT_EQ(fired, atKill);
}

TEST_F(QtTimerHostTest, SettingARunningIdReplacesItsCallback) {
  int first = 0;
  int second = 0;
  host.setTimer(7, 1, [&] { ++first; });
  ASSERT_TRUE(waitUntil([&] { return first >= 1; }));
  host.setTimer(7, 1, [&] { ++second; });
  const int atReplace = first;
  ASSERT_TRUE(waitUntil([&] { return second >= 2; }));
  EXPECT_EQ(first, atReplace);
}

TEST_F(QtTimerHostTest, KillingIdleOrUnknownIdsDoesNothing) {
  host.killTimer(3);
  EXPECT_FALSE(host.isRunning(3));
  int fired = 0;
  host.setTimer(4, 1, [&] { ++fired; });
  host.killTimer(4);
  host.killTimer(4);
  EXPECT_FALSE(host.isRunning(4));
  host.setTimer(4, 1, [&] { ++fired; });  // a killed id can be set again
  ASSERT_TRUE(waitUntil([&] { return fired >= 1; }));
}

TEST_F(QtTimerHostTest, KillAllStopsEveryTimer) {
  int fired = 0;
  for (int id : {0, 1, 1414, 3939}) host.setTimer(id, 1, [&] { ++fired; });
  host.killAll();
  for (int id : {0, 1, 1414, 3939}) EXPECT_FALSE(host.isRunning(id)) << id;
  letTimersRun();
  EXPECT_EQ(fired, 0);
}

TEST_F(QtTimerHostTest, CallbacksMayKillOrSetTheirOwnIdAndOthers) {
  // 1 fires once and kills itself; 2 replaces itself with a last call that
  // kills 3 and itself; 3 would fire on and on.
  int first = 0;
  host.setTimer(1, 1, [&] {
    ++first;
    host.killTimer(1);
  });
  std::vector<std::string> calls;
  host.setTimer(2, 1, [&] {
    calls.push_back("2");
    host.setTimer(2, 1, [&] {
      calls.push_back("2 again");
      host.killTimer(3);
      host.killTimer(2);
    });
  });
  int third = 0;
  host.setTimer(3, 1, [&] { ++third; });
  ASSERT_TRUE(waitUntil([&] { return !host.isRunning(2) && !host.isRunning(1); }));
  EXPECT_FALSE(host.isRunning(3));
  const int atKill = third;
  letTimersRun();
  EXPECT_EQ(third, atKill);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"2", "2 again"}));
}

TEST_F(QtTimerHostTest, DestroyingTheHostEndsItsTimersEvenFromItsOwnCallback) {
  int fired = 0;
  auto doomed = std::make_unique<QtTimerHost>();
  doomed->setTimer(1, 1, [&] { ++fired; });
  doomed->setTimer(2, 1, [&] { doomed.reset(); });
  ASSERT_TRUE(waitUntil([&] { return doomed == nullptr; }));
  const int atEnd = fired;
  letTimersRun();
  EXPECT_EQ(fired, atEnd);
}

}  // namespace
}  // namespace tolvani::platform
