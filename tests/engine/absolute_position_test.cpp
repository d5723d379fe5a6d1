/*
 * Drives a stick's absolute-position action: each test sets the zone bounds or the stick position,
 * calls AbsolutePosition with an action whose second field picks the mode, advances the simulated
 * clock and compares the injector's log, where log(start) counts each entry's time in milliseconds
 * from start. Mode 0 jumps once to the zone's middle, 1 sends the stick position on a timer, and 2
 * or any other character moves in single units towards a step of the zone set by the scale fields.
 */
#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

using AbsolutePositionTest = StickFixture;

TEST_F(AbsolutePositionTest, CentringJumpsOnceToTheZonesMiddle) {
  struct Case {
    std::array<std::int32_t, 4> zone;  // x max, x min, y max, y min
    std::string log;
  };
  // The middle is half of min plus max, rounded half to even: {3, 0, 5, 0} gives x 1.5 to 2 and y
  // 2.5 to 2.
  const Case cases[] = {
      {{30000, 10000, 40000, 20000}, "0 abs 20000,30000"},
      // 32767.5 goes to the even neighbour.
      {{65535, 0, 65535, 0}, "0 abs 32768,32768"},
      {{3, 0, 5, 0}, "0 abs 2,2"},
  };
  for (const auto& c : cases) {
    const auto start = clock.nowMs();
    injector.clear();
    left().Zone = c.zone;
    left().AbsolutePosition("5,0");
    clock.advance(50);
    EXPECT_EQ(log(start), (Log{c.log}));
  }
  EXPECT_FALSE(timers.isRunning(timer_id::TimerAbsolutLinks));
}

TEST_F(AbsolutePositionTest, FollowingSendsTheStickPositionAtTheSticksInterval) {
  stick(32767, 32767);
  stick(1000, 2000, true);
  left().AbsolutePosition("5,1");
  right().AbsolutePosition("5,1");
  clock.advance(2);
  // Each call sends at once; after that the right stick repeats at 1 and 2 ms and the left only at
  // 2 ms, so each stick keeps its own interval.
  EXPECT_EQ(log(), (Log{"0 abs 32767,32767", "0 abs 1000,2000", "1 abs 1000,2000",
                        "2 abs 32767,32767", "2 abs 1000,2000"}));
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbsolutLinks));
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbsolutRechts));
}

class EgoshooterTest : public StickFixture {
 protected:
  // A zone 20000 wide from x 20000, and as high from y 20000.
  EgoshooterTest() { left().Zone = {40000, 20000, 40000, 20000}; }
};

TEST_F(EgoshooterTest, StepsFollowTheStickAcrossTheZoneInSingleUnits) {
  stick(20000, 20000);
  left().EgoZielX = 2;
  left().AbsolutePosition("5,2,10,10");
  // Step 0 never moves.
  EXPECT_TRUE(injector.entries.empty());
  EXPECT_EQ(left().EgoZielX, 2);
  struct Case {
    std::int32_t x;
    std::int32_t target;
    int units;  // signed count of single horizontal units
  };
  // The target is the stick's share of the zone width times the scale: 35000 is 15000 of 20000, so
  // 7.5 steps of 10. The units sent are the target's change, six from 2 to 8, and step 0 neither
  // moves nor resets the target.
  const Case cases[] = {
      {35000, 8, 6},                   // 7.5 rounds to 8
      {20000, 8, 0},                   // step 0: nothing, the target stays
      {30000, 5, -3}, {29000, 4, -1},  // 4.5 rounds to 4
      {40000, 10, 6},
  };
  for (const auto& c : cases) {
    injector.clear();
    stick(c.x, 20000);
    clock.advance(4);
    EXPECT_EQ(left().EgoZielX, c.target) << c.x;
    const Log unit{std::string("0 move ") + (c.units < 0 ? "-1,0" : "1,0")};
    Log expected;
    for (int i = 0; i < std::abs(c.units); ++i) expected.push_back(unit[0]);
    EXPECT_EQ(log(clock.nowMs()), expected) << c.x;
  }
}

TEST_F(EgoshooterTest, LockedAxesStayStill) {
  stick(20000, 20000);
  left().AbsolutePosition("5,2,10,10");
  struct Case {
    std::uint8_t lock;
    Log log;
  };
  // Bit 1 of AchsenSperre holds x and bit 2 holds y; each case moves the stick one step, and a
  // held axis keeps its old target, so x catches up two steps once freed.
  const Case cases[] = {
      {1, {"4 move 0,1"}},                // y to step 1; x stays at step 0
      {2, {"4 move 1,0", "4 move 1,0"}},  // x to step 2; y stays at step 1
      {3, {}},
  };
  std::int32_t pos = 20000;
  for (const auto& c : cases) {
    injector.clear();
    left().AchsenSperre = c.lock;
    pos += 2000;
    stick(pos, pos);
    const auto start = clock.nowMs();
    clock.advance(4);
    EXPECT_EQ(log(start), c.log) << int{c.lock};
  }
}

TEST_F(EgoshooterTest, AnyOtherModeCharacterIsTheEgoshooter) {
  stick(30000, 30000);
  left().AbsolutePosition("5,7,10,10");
  // At 30000 both axes are at step 5, and the first call moves without a clock advance.
  EXPECT_EQ(log().size(), 10u);  // five units on each axis
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbsolutLinks));
}

TEST_F(EgoshooterTest, NoWidthOrNoScaleLeavesThatAxisStill) {
  struct Case {
    std::array<std::int32_t, 4> zone;
    std::string action;
    std::size_t units;
  };
  // A zero, missing, negative or non-numeric scale, or a zone with max equal to min, stills that
  // axis while the other takes its five steps.
  const Case cases[] = {
      {{40000, 20000, 40000, 20000}, "5,2,0,10", 5},  // x scale 0
      {{40000, 20000, 40000, 20000}, "5,2,zehn,10", 5},
      {{40000, 20000, 40000, 20000}, "5,2,10", 5},  // no y scale
      {{40000, 20000, 40000, 20000}, "5,2,-10,10", 5},
      {{20000, 20000, 40000, 20000}, "5,2,10,10", 5},  // a zone without width
      {{20000, 20000, 20000, 20000}, "5,2,10,10", 0},
  };
  for (const auto& c : cases) {
    left().EgoZielX = 0;
    left().EgoZielY = 0;
    left().Zone = c.zone;
    injector.clear();
    stick(30000, 30000);
    left().AbsolutePosition(c.action);
    EXPECT_EQ(log().size(), c.units) << c.action;
  }
}

TEST_F(EgoshooterTest, AHugeScaleStaysBounded) {
  stick(40000, 20000);
  // x at the zone's right edge would reach the full scale; the target is capped at 65535 and that
  // many units are sent.
  left().AbsolutePosition("5,2,2000000000,1");
  EXPECT_EQ(left().EgoZielX, 65535);
  EXPECT_EQ(log().size(), 65535u);
}

}  // namespace
}  // namespace tolvani::engine::testing
