#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

class ZoneKeysTest : public StickFixture {
 protected:
  // Presses in a channel, lets time pass, then leaves the zone after `leaveAfter` ms.
  Log press(Stick& s, int channel, const std::string& action, std::int64_t leaveAfter,
            std::int64_t after = 1000) {
    injector.clear();
    const auto start = clock.nowMs();
    s.TasteDruecken(channel, action);
    clock.advance(leaveAfter);
    s.TasteLoslassen(channel, action);
    clock.advance(after);
    return log(start);
  }
};

TEST_F(ZoneKeysTest, RealKeyIsHeldUnderTheChannelsSourceUntilTheStickLeaves) {
  left().TasteDruecken(Stick::kChannel2, "2,0,65,0,0");
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "18-65,");
  EXPECT_EQ(rw().c.Caption, "18-65,");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  left().TasteLoslassen(Stick::kChannel2, "2,0,65,0,0");
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
  EXPECT_EQ(rw().c.Caption, "");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));

  const std::pair<Stick*, int> channels[] = {
      {&left(), 0}, {&left(), 1}, {&right(), 0}, {&right(), 1}};
  for (auto [s, k] : channels) s->TasteDruecken(k, "2,0,70,0,0");
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "17-70,18-70,19-70,20-70,");
}

TEST_F(ZoneKeysTest, PressAndReleasePatterns) {
  struct Case {
    std::string action;
    std::int64_t leaveAfter;
    Log log;
  };
  const Case cases[] = {
      {"2,1,65,100,0,0", 300, {"0 down 65", "100 up 65"}},
      {"2,1,65,100,0,0", 60, {"0 down 65", "60 up 65"}},
      {"2,1,65,100,1,400",
       1200,
       {"0 down 65", "100 up 65", "500 down 65", "600 up 65", "1000 down 65", "1100 up 65"}},
      // Leaving during the hold time lets the key go at once; during a pause nothing follows.
      {"2,1,65,100,1,400", 550, {"0 down 65", "100 up 65", "500 down 65", "550 up 65"}},
      // Key mode 2 is press and release; a repetition flag other than 1 repeats nothing.
      {"2,2,65,100,0,0", 300, {"0 down 65", "100 up 65"}},
      {"2,1,65,100,2,400", 1200, {"0 down 65", "100 up 65"}},
      // Texts lacking what their mode needs do nothing.
      {"2,1,65", 300, {}},
      {"2,0,A,0,0", 300, {}},
      {"2,1,65,100,1", 300, {}},
      {"2", 300, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action + " left after " + std::to_string(c.leaveAfter));
    EXPECT_EQ(press(left(), Stick::kChannel1, c.action, c.leaveAfter), c.log);
    EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
    EXPECT_FALSE(timers.isRunning(timer_id::TimerTaste1Links));
  }
}

TEST_F(ZoneKeysTest, EachChannelReleasesOnlyItsOwnSource) {
  left().TasteDruecken(Stick::kChannel1, "2,0,66,0,0");
  EXPECT_EQ(press(right(), Stick::kChannel1, "2,1,65,100,0,0", 500),
            (Log{"0 down 65", "100 up 65"}));
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "17-66,");
  EXPECT_FALSE(timers.isRunning(timer_id::TimerTaste1Rechts));
}

TEST_F(ZoneKeysTest, AZoneKeyAlsoHeldByAButtonStaysDownForTheButton) {
  engine->heldKeys.hold(3, 65);
  left().TasteDruecken(Stick::kChannel1, "2,0,65,0,0");
  left().TasteLoslassen(Stick::kChannel1, "2,0,65,0,0");
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "3-65,");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  engine->heldKeys.GehalteneTasteLoesen(3, 65);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
}

// A held zone key takes its repeat slot as any held key: the engine sends it once and says
// whether it repeats; the X server does the repeating.
TEST_F(ZoneKeysTest, AHeldZoneKeyIsSentOnce) {
  rw().setRepeatInterval(30);
  EXPECT_EQ(press(left(), Stick::kChannel2, "2,0,65,0,0", 70, 100),
            (Log{"0 repeat 65 30", "0 down 65", "70 repeat 65 0", "70 up 65"}));
}

}  // namespace
}  // namespace tolvani::engine::testing
