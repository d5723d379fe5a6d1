#include "platform/linux/qt_timer_host.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/qt_app.h"
#include "tests/support/machine_timer.h"

namespace tolvani::platform {
namespace {

using e2e::waitUntil;
using Clock = std::chrono::steady_clock;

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

TEST_F(QtTimerHostTest, TimersRunAtTheirIntervalWithoutAddingTheirLateness) {
  // Every timer expires on the whole milliseconds of the monotonic clock, so a call comes
  // as late past its whole millisecond as the machine let it: about as late as the machine's
  // own 1 ms timer, which waits on the same grid. A host that re-arms from the late call
  // drifts off the grid: its calls come anywhere in their millisecond, half a millisecond
  // late at the median. A busy machine delays or drops some calls and never adds any.
  tests::MachineTimer machine;
  std::map<int, std::vector<Clock::time_point>> calls;
  const auto start = Clock::now();
  for (int ms : {1, 5})
    host.setTimer(ms, ms, [&calls, ms] { calls[ms].push_back(Clock::now()); });
  ASSERT_TRUE(waitUntil([&] { return calls[5].size() >= 60; }));
  host.killAll();
  const double machineMedian = machine.stop().median;
  const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  for (int ms : {1, 5}) {
    const auto& times = calls[ms];
    EXPECT_LE(static_cast<double>(times.size()), elapsed / ms) << ms << " ms";
    std::vector<double> lateness;
    for (const auto t : times) {
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
      lateness.push_back(static_cast<double>(ns % 1'000'000) / 1e6);
    }
    std::nth_element(lateness.begin(), lateness.begin() + lateness.size() / 2, lateness.end());
    // A quarter of a millisecond beyond the machine's lateness lies between the two.
    EXPECT_LT(lateness[lateness.size() / 2], machineMedian + 0.25)
        << ms << " ms: calls late by a median of " << lateness[lateness.size() / 2]
        << " ms past their millisecond, the machine's own timer by " << machineMedian << " ms";
  }
}

TEST_F(QtTimerHostTest, TimersWhoseExpiriesMeetShareOneWakeUp) {
  // A run's 1 ms sampling, 5 ms tick and 4 ms actions, set at odd moments and on two
  // hosts: the calls of the 4 and 5 ms timers come in wake-ups that also call the 1 ms
  // timer (a pass of the event loop is counted each time it may go back to sleep). A
  // pass that polls the timers at the very moment they expire may see only some of
  // them, so a few may fall apart, and a machine that keeps the program from running
  // while it goes through a pass may part one more each time; timers on phases of their
  // own almost never meet.
  tests::MachineTimer machine;
  const auto start = Clock::now();
  int awakePhase = 0;
  QObject counter;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &counter, [&] { ++awakePhase; });
  QtTimerHost second;
  std::vector<int> oneMs;
  std::vector<int> other;
  host.setTimer(1, 1, [&] { oneMs.push_back(awakePhase); });
  std::this_thread::sleep_for(std::chrono::microseconds(300));
  host.setTimer(5, 5, [&] { other.push_back(awakePhase); });
  std::this_thread::sleep_for(std::chrono::microseconds(400));
  second.setTimer(4, 4, [&] { other.push_back(awakePhase); });
  ASSERT_TRUE(waitUntil([&] { return other.size() >= 80; }));
  host.killAll();
  second.killAll();
  machine.stop();
  const auto heldBack = static_cast<std::ptrdiff_t>(
      machine.periodsSwallowed(std::chrono::milliseconds(1), start, Clock::now()));
  const auto shared = std::count_if(other.begin(), other.end(), [&](int phase) {
    return std::find(oneMs.begin(), oneMs.end(), phase) != oneMs.end();
  });
  EXPECT_GE((shared + heldBack) * 10, static_cast<std::ptrdiff_t>(other.size()) * 9)
      << shared << " of " << other.size() << " calls shared a wake-up with the 1 ms timer; "
      << "the machine held back " << heldBack << " of its own timer's expiries";
}

TEST_F(QtTimerHostTest, ATimerThatItsCallbackSetsAgainKeepsItsSchedule) {
  // A replaying action: each call takes a millisecond, then kills and sets its own 4 ms
  // timer again. Restarted from the late call it would run every 5 ms (about 80 calls in
  // 400 ms); on its schedule it runs every 4 ms (about 100), but for the expiries that a
  // machine which kept the timers waiting swallowed: a stall of 3 ms makes the call end
  // past the next expiry.
  tests::MachineTimer machine;
  int calls = 0;
  std::function<void()> step = [&] {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    host.killTimer(3);
    host.setTimer(3, 4, step);
  };
  const auto start = Clock::now();
  host.setTimer(3, 4, step);
  const auto end = start + std::chrono::milliseconds(400);
  ASSERT_TRUE(waitUntil([&] { return Clock::now() >= end; }, std::chrono::seconds(2)));
  host.killAll();
  machine.stop();
  const auto swallowed =
      static_cast<int>(machine.periodsSwallowed(std::chrono::milliseconds(3), start, end));
  EXPECT_GE(calls + swallowed, 90) << swallowed << " expiries swallowed by the machine";
  EXPECT_LE(calls, 101);
}

TEST_F(QtTimerHostTest, MissedPeriodsGiveOneLateCallNotABurst) {
  std::vector<Clock::time_point> calls;
  host.setTimer(1, 1, [&] { calls.push_back(Clock::now()); });
  Clock::time_point blockEnd;
  host.setTimer(2, 1, [&] {
    host.killTimer(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    blockEnd = Clock::now();
  });
  ASSERT_TRUE(waitUntil([&] {
    return blockEnd != Clock::time_point{} && !calls.empty() && calls.back() > blockEnd &&
           calls.back() - blockEnd > std::chrono::milliseconds(3);
  }));
  // The schedule holds one expiry per millisecond, so half a millisecond after
  // the block sees the one late call and at most the next one on schedule.
  const auto soonAfter = std::count_if(calls.begin(), calls.end(), [&](Clock::time_point t) {
    return t >= blockEnd && t < blockEnd + std::chrono::microseconds(500);
  });
  EXPECT_LE(soonAfter, 2);
}

TEST_F(QtTimerHostTest, SettingARunningIdStartsItsIntervalAfresh) {
  // 5 would fire after 100 ms, but 6 sets it anew every 2 ms.
  int five = 0;
  int six = 0;
  host.setTimer(5, 100, [&] { ++five; });
  host.setTimer(6, 2, [&] {
    ++six;
    host.setTimer(5, 100, [&] { ++five; });
  });
  ASSERT_TRUE(waitUntil([&] { return six >= 100; }));
  EXPECT_EQ(five, 0);
}

TEST_F(QtTimerHostTest, ACallbackThatRunsAnEventLoopIsNotCalledAgainInsideIt) {
  // As a message box shown by a callback does: the other timers go on, the
  // callback itself is not entered a second time.
  int depth = 0;
  int deepest = 0;
  int other = 0;
  bool begun = false;
  bool done = false;
  host.setTimer(1, 1, [&] {
    deepest = std::max(deepest, ++depth);
    if (!begun) {
      begun = true;
      const int before = other;
      EXPECT_TRUE(waitUntil([&] { return other >= before + 10; }));
      done = true;
    }
    --depth;
  });
  host.setTimer(2, 1, [&] { ++other; });
  ASSERT_TRUE(waitUntil([&] { return done; }));
  EXPECT_EQ(deepest, 1);
}

}  // namespace
}  // namespace tolvani::platform
