#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

using Bounds = std::array<std::int32_t, 4>;

class ActionChannelsTest : public StickFixture {
 protected:
  ActionChannelsTest() { defaultLines(); }
  // Zones of the left stick used below: centre, left strip, upper strip, lower strip.
  static constexpr std::array<std::int32_t, 4> kCentreZone{0, 0, 0, 0};
  static constexpr std::array<std::int32_t, 4> Links{27072, 0, 0, 0};
  static constexpr std::array<std::int32_t, 4> Rechts{0, 38399, 0, 0};
  static constexpr std::array<std::int32_t, 4> Oben{0, 0, 25941, 0};
  static constexpr std::array<std::int32_t, 4> Unten{0, 0, 0, 39679};

  void setAll(std::initializer_list<int> ids) {
    for (int id : ids) engine->timers.SetTimer(id, 1000, [] {});
  }
};

TEST_F(ActionChannelsTest, AChannelReleasesOnlyWhatItStillHolds) {
  action(state.leftZones, Links, "1,0");
  action(state.leftZones, Oben, "2,0,65,0,0");
  // The record of channel 1 stays "1,0" after its end; later ends send no further button-up.
  left().BereichAuswerten(0, 32767);
  left().BereichAuswerten(32767, 32767);
  left().BereichAuswerten(65535, 32767);
  left().BereichAuswerten(32767, 0);
  left().BereichAuswerten(32767, 32767);
  left().BereichAuswerten(65535, 32767);
  EXPECT_EQ(left().LaufendeAktion[0], "1,0");
  EXPECT_EQ(log(), (Log{"0 mouse 2", "0 mouse 4", "0 down 65", "0 up 65"}));
}

TEST_F(ActionChannelsTest, SperrfeldStopsTheSticksMovesAndAbsoluteTimerOnly) {
  action(state.leftZones, Links, "4");
  action(state.leftZones, Oben, "4");
  for (auto point : {std::pair{0, 32767}, std::pair{32767, 0}}) {
    left().BereichAuswerten(32767, 32767);
    setAll({2, 15, 1414, 0, 1, 5, 6, 1313});
    left().BereichAuswerten(point.first, point.second);
    for (int id : {2, 15, 1414}) EXPECT_FALSE(timers.isRunning(id)) << id;
    for (int id : {0, 1, 5, 6, 1313}) EXPECT_TRUE(timers.isRunning(id)) << id;
  }
}

TEST_F(ActionChannelsTest, AbsoluteInChannelTwoEndsOnlyBeforeASperrfeld) {
  action(state.leftZones, Oben, "5,0");
  action(state.leftZones, Rechts, "4");
  // Centring in channel 1 has no timer to kill.
  action(state.leftZones, Links, "5,0");
  left().BereichAuswerten(0, 32767);
  setAll({1414});
  left().BereichAuswerten(32767, 32767);
  EXPECT_TRUE(timers.isRunning(1414));
  // Channel 2 kills the absolute timer when the new zone is a Sperrfeld ...
  left().BereichAuswerten(32767, 0);
  left().BereichAuswerten(32767, 32767);
  EXPECT_TRUE(timers.isRunning(1414));
  left().BereichAuswerten(32767, 0);
  left().BereichAuswerten(65535, 32767);
  EXPECT_FALSE(timers.isRunning(1414));
}

TEST_F(ActionChannelsTest, EgoshooterLocksTheAxesThatTheNewZoneLeaves) {
  // The centre is 11327 wide and 13738 high, ten steps each.
  action(state.leftZones, kCentreZone, "5,2,10,10");
  action(state.leftZones, Links, "2,0,65,0,0");
  action(state.leftZones, Rechts, "4");
  struct Case {
    std::int32_t x, y;    // a point of the new zone
    std::int32_t x2, y2;  // where the stick goes next in that zone
    std::uint8_t lock;
    Log steps;
  };
  const Case cases[] = {
      // Left column: only vertical steps (step 5 at 32767, step 7 at 36000).
      {0, 32767, 1000, 36000, 1, {"4 move 0,1", "4 move 0,1"}},
      // Upper row: only horizontal steps (step 5 at 32767, step 3 at 31000).
      {32767, 0, 31000, 1000, 2, {"4 move -1,0", "4 move -1,0"}},
      // Corner: both locked.
      {0, 0, 1000, 1000, 3, {}},
      // A Sperrfeld of its own ends it.
      {65535, 32767, 65000, 36000, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    left().endAll();
    evaluate(32767, 32767);
    evaluate(c.x, c.y);
    EXPECT_EQ(left().AchsenSperre, c.lock);
    injector.clear();
    const auto start = clock.nowMs();
    stick(c.x2, c.y2);
    clock.advance(4);
    EXPECT_EQ(log(start), c.steps);
  }
  EXPECT_FALSE(timers.isRunning(1414));
}

TEST_F(ActionChannelsTest, CornerPairOfHorizontalMoveAndVerticalKey) {
  action(state.leftZones, Links, "0,0,5,20");
  action(state.leftZones, Unten, "2,0,65,0,0");
  left().BereichAuswerten(0, 65535);
  clock.advance(20);
  EXPECT_EQ(log(), (Log{"0 move -5,0", "0 down 65", "20 move -5,0"}));
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "18-65,");
  left().BereichAuswerten(32767, 32767);
  clock.advance(40);
  EXPECT_EQ(log().back(), "20 up 65");
  EXPECT_EQ(log().size(), 4u);
}

TEST_F(ActionChannelsTest, CornerPairWithASperrfeldStripStopsWhatStillMoves) {
  action(state.leftZones, kCentreZone, "5,2,10,10");
  action(state.leftZones, Links, "4");
  action(state.leftZones, Unten, "0,3,4,40");
  evaluate(32767, 32767);
  evaluate(0, 65535);
  EXPECT_FALSE(timers.isRunning(timer_id::TimerAbsolutLinks));
  // The other strip's move still starts.
  EXPECT_TRUE(timers.isRunning(timer_id::TimerMaus2Links));
  EXPECT_EQ(log().back(), "0 move 0,4");
}

TEST_F(ActionChannelsTest, EndAllReleasesEverythingAndStartsAfresh) {
  action(state.leftZones, Links, "2,0,65,0,0");
  action(state.leftZones, Unten, "1,1");
  action(state.rightZones, Oben, "2,1,66,100,1,400");
  action(state.rightZones, Links, "0,0,5,20");
  evaluate(0, 65535);        // left: key 65 (channel 1) and right button (channel 2)
  evaluate(32767, 0, true);  // right: timed key 66 in channel 2
  engine->sticks.left.BereichAuswerten(0, 65535);
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "17-65,20-66,");
  injector.clear();

  engine->sticks.endAll();
  EXPECT_EQ(log(), (Log{"0 up 65", "0 mouse 16", "0 up 66"}));
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
  for (int id : {0, 1, 2, 15, 1414, 3, 4, 5, 6, 1313}) EXPECT_FALSE(timers.isRunning(id)) << id;
  EXPECT_EQ(left().Zone, Stick::kUnset);
  EXPECT_EQ(right().ZoneAlt, Stick::kUnset);

  // Nothing more happens later, and nothing is released twice.
  clock.advance(1000);
  engine->sticks.endAll();
  EXPECT_EQ(log().size(), 3u);

  // The sticks rest in their zones: the first evaluation starts the actions again.
  injector.clear();
  engine->sticks.StickAuswerten(engine->shiftLayers.Ebene);
  EXPECT_EQ(log(), (Log{"1000 down 65", "1000 mouse 8", "1000 down 66"}));
}

TEST_F(ActionChannelsTest, EndAllSendsNoButtonUpForAButtonAlreadyReleased) {
  action(state.leftZones, Links, "1,0");
  left().BereichAuswerten(0, 32767);
  left().BereichAuswerten(32767, 32767);
  injector.clear();
  left().endAll();
  EXPECT_TRUE(injector.entries.empty());
}

// The whole run: what a stick holds goes up at the stop and comes back at the next start.
TEST_F(ActionChannelsTest, AStickRestingInAZoneStartsItsActionInEveryRun) {
  db().insert(
      "tblStickAktion",
      {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Links", 27072}, {"Aktion", "2,0,65,0,0"}});
  pad.state.dwXpos = 0;
  for (int run = 0; run < 2; ++run) {
    load();
    clock.advance(20);
    EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"})) << run;
    injector.clear();
    rw().Unload();
    EXPECT_EQ(keys(), (std::vector<std::string>{"up 65"})) << run;
  }
}

}  // namespace
}  // namespace tolvani::engine::testing
