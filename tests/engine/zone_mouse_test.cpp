/*
 * Checks the mouse actions of a zone. A text "0,direction,step,interval" moves by step every
 * interval ms on the timer of its stick and channel. Channel 1 can fold a vertical partner into
 * one diagonal move. A text starting "1," presses and releases a button or turns the wheel. Texts
 * that lack a part or hold a non-number do nothing.
 */
#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

using ZoneMouseTest = StickFixture;

TEST_F(ZoneMouseTest, AMoveRepeatsAtItsIntervalUntilItsTimerIsKilled) {
  struct Case {
    std::string action;
    Log log;  // within 45 ms
  };
  // Directions 0 to 3 are -x, +x, -y and +y. "0,2,7,30" moves up by 7 at 0 ms and 30 ms, and the
  // next tick, at 60 ms, falls after the 45 ms.
  const Case cases[] = {
      {"0,0,5,20", {"0 move -5,0", "20 move -5,0", "40 move -5,0"}},
      {"0,1,5,20", {"0 move 5,0", "20 move 5,0", "40 move 5,0"}},
      {"0,2,7,30", {"0 move 0,-7", "30 move 0,-7"}},
      {"0,3,5,20", {"0 move 0,5", "20 move 0,5", "40 move 0,5"}},
      // Neither a direction nor whole numbers: nothing moves and no timer is set.
      {"0,7,5,20", {}},
      {"0,,5,20", {}},
      {"0,0,5", {}},
      {"0,0,x,20", {}},
  };
  for (int channel : {Stick::kChannel1, Stick::kChannel2}) {
    const int id =
        channel == Stick::kChannel1 ? timer_id::TimerMaus1Links : timer_id::TimerMaus2Links;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.action + " channel " + std::to_string(channel + 1));
      injector.clear();
      const auto start = clock.nowMs();
      if (channel == Stick::kChannel1)
        left().MausBewegen1(c.action, {});
      else
        left().MausBewegen2(c.action);
      clock.advance(45);
      EXPECT_EQ(log(start), c.log);
      EXPECT_EQ(timers.isRunning(id), !c.log.empty());
      // Stopping the move lets the next case start without a running timer.
      engine->timers.KillTimer(id);
    }
  }
}

TEST_F(ZoneMouseTest, ChannelOneMergesAVerticalPartnerIntoOneDiagonalMove) {
  struct Case {
    std::string action, partner;
    Log log;  // within 35 ms
  };
  // The move is 3,-4 every 15 ms, because the interval comes from channel 1's text and not from
  // the partner's 40.
  const Case cases[] = {
      {"0,1,3,15", "0,2,4,40", {"0 move 3,-4", "15 move 3,-4", "30 move 3,-4"}},
      // The horizontal part always comes from channel 1's text, each sign from its own direction.
      {"0,2,3,15", "0,3,4,40", {"0 move -3,4", "15 move -3,4", "30 move -3,4"}},
      // A partner that is not a move: channel 1 alone.
      {"0,0,3,15", "1,0", {"0 move -3,0", "15 move -3,0", "30 move -3,0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action + " + " + c.partner);
    engine->sticks.endAll();
    left().Diagonal = true;
    // This stale partner must be overwritten with the new partner or emptied.
    left().LaufendeMaus[1] = "old";
    injector.clear();
    const auto start = clock.nowMs();
    left().MausBewegen1(c.action, c.partner);
    clock.advance(35);
    EXPECT_EQ(log(start), c.log);
    EXPECT_EQ(left().LaufendeMaus[1], c.partner[0] == '0' ? c.partner : "");
    EXPECT_FALSE(timers.isRunning(timer_id::TimerMaus2Links));
  }
}

TEST_F(ZoneMouseTest, ClearingTheDiagonalFlagLeavesChannelOnesOwnMove) {
  left().Diagonal = true;
  left().MausBewegen1("0,1,3,15", "0,3,4,40");
  // With the flag cleared, the tick at 15 ms moves only channel 1's 3,0 and drops the partner.
  left().Diagonal = false;
  clock.advance(15);
  EXPECT_EQ(log(), (Log{"0 move 3,4", "15 move 3,0"}));
  EXPECT_EQ(left().LaufendeMaus[1], "");
}

TEST_F(ZoneMouseTest, ButtonsAreHeldAndTheWheelTurnsOnce) {
  struct Case {
    std::string action;
    Log press, release;
  };
  // Buttons 0, 1 and 2 press with 2, 8 and 32 and release with 4, 16 and 64. Wheel direction 4
  // turns negative. "1,9" and a wheel text without an amount do nothing.
  const Case cases[] = {
      {"1,0", {"0 mouse 2"}, {"0 mouse 4"}},
      {"1,1", {"0 mouse 8"}, {"0 mouse 16"}},
      {"1,2", {"0 mouse 32"}, {"0 mouse 64"}},
      {"1,3,120", {"0 wheel 120"}, {}},
      {"1,4,240", {"0 wheel -240"}, {}},
      {"1,9", {}, {}},
      {"1,3", {}, {}},
  };
  for (bool rightStick : {false, true})
    for (int channel : {Stick::kChannel1, Stick::kChannel2})
      for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Stick& s = rightStick ? right() : left();
        injector.clear();
        s.MausTasteDruecken(channel, c.action);
        EXPECT_EQ(log(), c.press);
        injector.clear();
        // Release takes only the channel, so the stick must remember what that channel pressed.
        s.MausTasteLoslassen(channel);
        EXPECT_EQ(log(), c.release);
      }
}

TEST_F(ZoneMouseTest, TheRightStickMovesOnItsOwnTimers) {
  right().MausBewegen1("0,0,5,20", {});
  right().MausBewegen2("0,3,5,30");
  left().MausBewegen2("0,1,1,10");
  EXPECT_TRUE(timers.isRunning(timer_id::TimerMaus1Rechts));
  EXPECT_TRUE(timers.isRunning(timer_id::TimerMaus2Rechts));
  EXPECT_TRUE(timers.isRunning(timer_id::TimerMaus2Links));
  EXPECT_FALSE(timers.isRunning(timer_id::TimerMaus1Links));
  // Bits 3, 7 and 8 are set, one for each running mouse timer; TimerMaus1Links adds none.
  EXPECT_EQ(engine->timers.LaufendeTimer, (1 << 7) | (1 << 8) | (1 << 3));
}

}  // namespace
}  // namespace tolvani::engine::testing
