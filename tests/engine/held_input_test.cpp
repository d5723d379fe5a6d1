// Held input never outlives its cause: the pause lets go like the stop, a key or
// mouse button shared by two holders goes up with the last one, and a throttle
// field lets go only of what it holds.

#include <gtest/gtest.h>

#include "stick_fixture.h"
#include "store/axis_file.h"
#include "store/stick_lines.h"

namespace tolvani::engine::testing {
namespace {

class HeldInputTest : public StickFixture {
 protected:
  // The default lines of both sticks, and zone actions of the left stick in layer 0.
  void leftAction(std::array<std::int32_t, 4> zone, const std::string& action) {
    auto d = db();
    if (d.select("tblStick", {{"Schemaname", kScheme}}).eof()) {
      store::StandardLinienAnlegen(d, "tblStick", kScheme);
      store::StandardLinienAnlegen(d, "tblStickR", kScheme);
    }
    d.insertInOrder("tblStickAktion", {kScheme, 0, zone[0], zone[1], zone[2], zone[3], action});
  }
  // Relative mouse moves sent from the moment since on.
  std::size_t moves(std::int64_t since) const {
    return static_cast<std::size_t>(std::count_if(injector.entries.begin(), injector.entries.end(), [&](const auto& e) {
      const auto* m = std::get_if<platform::MouseEvent>(&e.event);
      return e.timeMs >= since && m != nullptr && m->flags == platform::mouse::Move;
    }));
  }
};

TEST_F(HeldInputTest, ThePauseLetsGoOfEverythingAndTheRunGoesOnAsAFreshOne) {
  setEntry(0, 0, "1,65,0-0-0");
  setEntry(0, 13, "1,75,0-0-0");
  leftAction({27072, 0, 0, 0}, "0,0,5,20");
  for (int pause : {0, 1}) {
    SCOPED_TRACE(pause == 0 ? "Stop" : "SensiTast");
    load();
    pad.state.dwXpos = 1000;  // the left stick in its left strip: the pointer moves
    tick(1, 4500);            // button 0 and the d-pad's up-right: keys 65 and 75
    clock.advance(60);
    EXPECT_EQ(keys(), (Log{"down 65", "down 75"}));
    ASSERT_GT(moves(0), 0U);

    ASSERT_EQ(rw().c.Caption, "0-65,13-75,");
    rw().Command1_Click(pause);
    EXPECT_EQ(keys(), (Log{"down 65", "down 75", "up 65", "up 75"}));
    EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
    EXPECT_EQ(rw().c.Caption, "") << "the caption shows the list as it is";
    EXPECT_EQ(clock.runningTimers(), 0U) << "no timer of the run is set during the pause";
    const auto paused = clock.nowMs() + 1;
    clock.advance(200);
    EXPECT_EQ(moves(paused), 0U);

    // Still held at the first tick after the pause: pressed anew.
    injector.clear();
    rw().Command1_Click(pause);
    clock.advance(60);
    EXPECT_EQ(keys(), (Log{"down 65", "down 75"}));
    EXPECT_GT(moves(paused), 0U);
    rw().Unload();
    tick();
    injector.clear();
  }
}

TEST_F(HeldInputTest, DigitKeysReachedByTwoButtonsGoUpWithTheLastOne) {
  setEntry(0, 0, "0,0,0-0-0");  // next digit
  setEntry(0, 1, "2,0,0-0-0");  // previous digit
  load();
  tick(1);  // 1 held by button 0
  // Button 1 steps back through 0, 9, 8, ..., 2 and reaches 1 on its tenth press.
  for (int i = 0; i < 10; ++i) {
    tick(1 | 2);
    tick(1);
  }
  tick(0);
  const auto k = keys();
  EXPECT_EQ(std::count(k.begin(), k.end(), "down 49"), 1);
  EXPECT_EQ(std::count(k.begin(), k.end(), "up 49"), 1);
  EXPECT_EQ(k.back(), "up 49") << "the key went up when button 0, its last holder, let go";
}

TEST_F(HeldInputTest, AMouseButtonOfAButtonAndAZoneGoesUpWithTheLastHolder) {
  setEntry(0, 0, "5,0,0-0-0");
  leftAction({27072, 0, 0, 0}, "1,0");
  load();
  tick(1);
  pad.state.dwXpos = 1000;
  clock.advance(20);
  tick(0);  // the button lets go; the zone still holds the left button
  pad.state.dwXpos = 32767;
  clock.advance(20);
  EXPECT_EQ(log(), (Log{"5 mouse 2", "35 mouse 4"}));
}

TEST_F(HeldInputTest, AThrottleKeyBetweenItsPressesIsNotLetGoAgainWhenTheRunStops) {
  store::ZuordnungAnlegen(store, kScheme);
  store::ZuordnungSpeichern(store, kScheme, "1/0-1-2-1(65,50,100)");
  pad.state.dwUpos = 0;
  load();
  clock.advance(80);
  rw().Unload();
  EXPECT_EQ(keys(), (Log{"down 65", "up 65"}));
}

TEST_F(HeldInputTest, TheEgoshooterInANarrowZoneStepsInsteadOfStopping) {
  state.leftZones.bounds = {{{27072, 100, 99}, {38399}, {25941}, {39679}}};
  action(state.leftZones, {100, 0, 0, 0}, "5,2,65535,1");
  evaluate(99, 32767);
  const auto start = clock.nowMs() + 1;
  // The stick leaves the one-unit zone far to the right: the step count, thousands of
  // times the zone's width, is held to the scale.
  stick(40000, 0);
  clock.advance(4);
  EXPECT_EQ(moves(start), 65535U);
}

}  // namespace
}  // namespace tolvani::engine::testing
