#include "engine/throttle.h"

#include <gtest/gtest.h>

#include "stick_fixture.h"
#include "store/axis_file.h"

namespace tolvani::engine::testing {
namespace {

class ThrottleTest : public StickFixture {
 protected:
  Throttle& t() { return engine->throttle; }

  // Stores the scheme's throttle text and builds its fields, as the run window's load does.
  void throttle(const std::string& text) {
    store::ZuordnungAnlegen(store, kScheme);
    store::ZuordnungSpeichern(store, kScheme, text);
    t().Schubregler_erstellen(kScheme);
  }

  // Puts the throttle at p and runs one throttle tick.
  void lever(std::int32_t p) {
    pad.state.dwUpos = static_cast<std::uint32_t>(p);
    t().Schubregler();
  }
};

TEST_F(ThrottleTest, FieldsDivideTheTravelEquallyAndTheTopLiesInTheLast) {
  struct Case {
    int n;
    std::int32_t p;
    int field;
  };
  const Case cases[] = {
      {4, 0, 1},     {4, 16383, 1},   {4, 16384, 2},   {4, 32767, 2}, {4, 32768, 3}, {4, 49151, 3},
      {4, 49152, 4}, {4, 65534, 4},   {4, 65535, 4},   {20, 3276, 1}, {20, 3277, 2}, {20, 6553, 2},
      {20, 6554, 3}, {20, 65534, 20}, {20, 65535, 20}, {1, 65534, 1}, {1, 65535, 1},
  };
  for (const auto& c : cases) {
    // Every field holds a mouse-button entry of an unknown button: it runs and sends nothing.
    std::string text = std::to_string(c.n);
    for (int f = 1; f <= c.n; ++f) text += "/0-" + std::to_string(f) + "-1-9(,,)";
    throttle(text);
    t().endAll();
    lever(c.field == 1 ? 65535 : 0);  // the lever jumps from the other end of the travel
    lever(c.p);
    EXPECT_EQ(t().LaufendeStufe, c.field) << c.n << " fields, " << c.p;
  }
  EXPECT_TRUE(injector.entries.empty());
}

// A lever pushed to the stop, or resting there when the run starts, starts the last
// field's action, with either mode; leaving the field and stopping the run end it.
TEST_F(ThrottleTest, TheEndOfTheTravelStartsTheLastFieldsAction) {
  for (const std::string mode : {"0", "1"}) {
    SCOPED_TRACE("mode " + mode);
    store::ZuordnungAnlegen(store, kScheme);
    store::ZuordnungSpeichern(store, kScheme,
                              "4/" + mode + "-1-2-0(65,,)/" + mode + "-4-2-0(68,,)");
    injector.clear();
    pad.state.dwUpos = 65535;
    rw().load(kScheme);
    clock.advance(10);
    pad.state.dwUpos = 0;
    clock.advance(10);
    pad.state.dwUpos = 65535;
    clock.advance(10);
    rw().Unload();
    EXPECT_EQ(keys(), (std::vector<std::string>{"down 68", "up 68", "down 65", "up 65", "down 68",
                                                "up 68"}));
  }
}

TEST_F(ThrottleTest, EnteringAFieldEndsTheLastOneAndStartsItsOwn) {
  throttle("4/0-2-1-0(,,)/0-4-1-3(120,,)");
  lever(20000);  // field 2: left button
  lever(40000);  // field 3 has no entry: button up, nothing starts
  lever(20000);
  lever(60000);  // field 4: wheel forward once
  lever(65535);  // still field 4: the wheel does not step again
  lever(40000);  // a wheel step has no end
  EXPECT_EQ(log(), (Log{"0 mouse 2", "0 mouse 4", "0 mouse 2", "0 mouse 4", "0 wheel 120"}));
}

TEST_F(ThrottleTest, ModeOneFiresOnlyMovingAwayFromTheCentreOrNearAnEnd) {
  throttle("4/1-3-2-0(65,,)/1-4-2-0(66,,)/1-2-2-0(67,,)");
  // The first tick after program start compares with the centre.
  lever(40000);
  lever(40000);
  lever(50000);  // away from the centre: field 4 starts
  lever(45000);  // back towards it: field 4 ends, field 3 does not start
  lever(35000);
  lever(32767);  // the centre itself never fires
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65", "down 66", "up 66"}));
  injector.clear();
  // Near an end the lever fires without moving.
  lever(65450);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 66"}));
  // Resting in a field with a running action keeps it.
  lever(65450);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 66"}));
}

TEST_F(ThrottleTest, KeyFieldsHoldOrPressAndRepeat) {
  struct Case {
    std::string entry;
    std::int64_t leaveAfter;
    Log log;
  };
  const Case cases[] = {
      {"2-0(65,,)", 300, {"0 down 65", "300 up 65"}},
      {"2-1(65,100,250)",
       780,
       {"0 down 65", "100 up 65", "350 down 65", "450 up 65", "700 down 65", "780 up 65"}},
      // Leaving while the key is up between presses sends nothing more.
      {"2-1(65,100,250)", 200, {"0 down 65", "100 up 65"}},
      // One press without a pause; leaving afterwards sends nothing.
      {"2-1(65,100,)", 300, {"0 down 65", "100 up 65"}},
      {"0-3(20,5,)", 50, {"0 move 0,5", "20 move 0,5", "40 move 0,5"}},
      {"0-0(20,5,)", 30, {"0 move -5,0", "20 move -5,0"}},
      {"1-4(120,,)", 50, {"0 wheel -120"}},
      {"1-1(,,)", 50, {"0 mouse 8", "50 mouse 16"}},
      // Parameters that are not numbers send nothing.
      {"2-0(A,,)", 50, {}},
      {"0-3(,5,)", 50, {}},
      // A field that pressed nothing lets go of nothing.
      {"2-7(65,,)", 50, {}},
      {"2-2(65,50,0)", 50, {}},
      {"2-1(65,,0)", 50, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    throttle("4/0-2-" + c.entry);
    lever(0);
    injector.clear();
    const auto start = clock.nowMs();
    lever(20000);
    clock.advance(c.leaveAfter);
    lever(0);
    clock.advance(1000);
    EXPECT_EQ(log(start), c.log);
    EXPECT_FALSE(timers.isRunning(timer_id::TimerSchub));
  }
  // Throttle keys stay out of the held-key list.
  throttle("4/0-2-2-0(65,,)");
  lever(20000);
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
}

TEST_F(ThrottleTest, BrokenTextsNeverFail) {
  struct Case {
    std::string text;
    std::vector<std::string> keys;  // moving from field 1 through 2 to 3
  };
  const Case cases[] = {
      {"0/0-1-2-0(65,,)", {}},
      {"x/0-2-2-0(65,,)", {}},
      {"4/0-2-2/0-3-2-0(66,,)", {"down 66"}},
      // The first part of a field wins.
      {"4/0-2-2-0(65,,)/0-2-2-0(67,,)", {"down 65", "up 65"}},
      {"4/0-9-2-0(65,,)", {}},
      {"4", {}},
  };
  for (const auto& c : cases) {
    throttle(c.text);
    t().endAll();
    injector.clear();
    lever(0);
    lever(20000);
    lever(40000);
    EXPECT_EQ(keys(), c.keys) << c.text;
  }
}

TEST_F(ThrottleTest, EachRunTakesTheParametersOfItsOwnScheme) {
  store::ZuordnungAnlegen(store, kScheme);
  pad.state.dwUpos = 20000;
  for (const char* key : {"65", "66"}) {
    store::ZuordnungSpeichern(store, kScheme, std::string("4/0-2-2-0(") + key + ",,)");
    rw().load(kScheme);
    clock.advance(10);
    rw().Unload();
  }
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65", "down 66", "up 66"}));
}

// A lever resting below the centre fires in the first run after program start too.
TEST_F(ThrottleTest, ModeOneFiresForALeverRestingBelowTheCentreOnTheFirstTick) {
  throttle("4/1-2-2-0(67,,)");
  lever(20000);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 67"}));
}

TEST_F(ThrottleTest, AnUnassignedThrottleStaysAtRest) {
  throttle("4/1-3-2-0(65,,)");
  state.Zuordnung[4] = "";
  const std::int32_t before = t().SchubVorher;
  lever(40000);
  EXPECT_TRUE(injector.entries.empty());
  EXPECT_EQ(t().SchubVorher, before);
}

TEST_F(ThrottleTest, EndAllLetsGoAndTheRestingFieldStartsAgain) {
  for (const std::string mode : {"0", "1"}) {
    SCOPED_TRACE("mode " + mode);
    throttle("4/" + mode + "-3-2-1(65,100,250)/" + mode + "-4-1-0(,,)");
    t().endAll();
    injector.clear();
    lever(40000);
    lever(40000);
    t().endAll();
    EXPECT_FALSE(timers.isRunning(timer_id::TimerSchub));
    lever(40000);
    lever(60000);
    t().endAll();
    lever(60000);
    t().endAll();
    EXPECT_EQ(log(), (Log{"0 down 65", "0 up 65", "0 down 65", "0 up 65", "0 mouse 2", "0 mouse 4",
                          "0 mouse 2", "0 mouse 4"}));
  }
}

}  // namespace
}  // namespace tolvani::engine::testing
