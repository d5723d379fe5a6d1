/*
 * Runs the engine's timers on the clock the EngineFixture advances. SetTimer starts or replaces
 * the callback of an id, KillTimer stops it, and AlleTimerKillen stops only the ids of TimerListe.
 * LaufendeTimer is a bit mask with bit n for id n.
 */
#include "engine/timers.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

TEST(TimerIds, ButtonTimersAreTenFollowedByTheButtonNumber) {
  // Buttons 0 to 9 get 100 to 109, but buttons 10 to 15 get 1010 to 1015, because the digits of
  // the button number follow 10.
  const int expected[16] = {100,  101,  102,  103,  104,  105,  106,  107,
                            108,  109,  1010, 1011, 1012, 1013, 1014, 1015};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(timer_id::TimerTaste(n), expected[n]) << n;
}

using TimersTest = EngineFixture;

TEST_F(TimersTest, IntervalBelowOneMillisecondRunsEveryTenMilliseconds) {
  struct Case {
    std::int32_t interval;
    std::vector<std::int64_t> firings;  // within the first 21 ms
  };
  // Intervals of 0 and -5 both act as 10 ms; an interval of 7 fires at 7, 14 and 21.
  const Case cases[] = {{0, {10, 20}}, {-5, {10, 20}}, {1, {1, 2, 3}}, {7, {7, 14, 21}}};
  for (const auto& c : cases) {
    std::vector<std::int64_t> firings;
    const std::int64_t start = clock.nowMs();
    engine->timers.SetTimer(42, c.interval, [&] { firings.push_back(clock.nowMs() - start); });
    clock.advance(21);
    engine->timers.KillTimer(42);
    // Interval 1 fires 21 times in 21 ms, so only as many firings as the case lists are compared.
    firings.resize(std::min(firings.size(), c.firings.size()));
    EXPECT_EQ(firings, c.firings) << c.interval;
  }
}

TEST_F(TimersTest, SettingARunningIdReplacesItAndKillingAnIdleIdIsHarmless) {
  int first = 0, second = 0;
  engine->timers.SetTimer(0, 5, [&] { ++first; });
  clock.advance(3);
  // The replacement comes before the first timer's 5 ms tick, and the new timer fires once, at 13
  // ms.
  engine->timers.SetTimer(0, 10, [&] { ++second; });
  engine->timers.KillTimer(77);
  clock.advance(12);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TimersTest, AlleTimerKillenEndsTheListButNotThrottleOrSampling) {
  for (int id : timer_id::TimerListe) engine->timers.SetTimer(id, 50, [] {});
  engine->timers.SetTimer(timer_id::TimerSchub, 50, [] {});
  engine->timers.SetTimer(timer_id::TimerAbtastung, 1, [] {});
  engine->timers.AlleTimerKillen();
  for (int id : timer_id::TimerListe) EXPECT_FALSE(timers.isRunning(id)) << id;
  EXPECT_TRUE(timers.isRunning(timer_id::TimerSchub));
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbtastung));
  engine->timers.AlleTimerKillen();  // nothing left of the list: nothing happens
}

TEST_F(TimersTest, BookkeepingSetsAndClearsSingleBits) {
  auto& t = engine->timers;
  t.TimerMerken(0);
  t.TimerMerken(9);
  t.TimerMerken(9);
  // Bits 0 and 9 make 513; marking 9 a second time still leaves one bit.
  EXPECT_EQ(t.LaufendeTimer, 1 + 512);
  t.TimerVergessen(0);
  t.TimerVergessen(0);
  t.TimerVergessen(4);
  EXPECT_EQ(t.LaufendeTimer, 512);
}

}  // namespace
}  // namespace tolvani::engine::testing
