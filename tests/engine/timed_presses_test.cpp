/*
 * Checks timed button entries, whose third field reads option-hold-pause. With option 1 and a
 * nonzero hold, a press sends the key down, lets it go after the hold, waits the pause, and
 * repeats until the button is released. Times are read from the injected key events relative to
 * the press, with ticks 5 ms apart.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

class TimedPressesTest : public EngineFixture {
 protected:
  // Key events as "down 65 @0", times relative to from.
  std::vector<std::string> timeline(std::int64_t from) const {
    std::vector<std::string> out;
    for (const auto& e : injector.entries)
      if (const auto* k = std::get_if<platform::KeyEvent>(&e.event))
        out.push_back((k->up ? "up " : "down ") + std::to_string(k->vk) + " @" +
                      std::to_string(e.timeMs - from));
    return out;
  }
  // Holds buttons from one tick for ms, then lets go; returns the time of the press.
  std::int64_t pressFor(std::uint32_t buttons, int ms) {
    tick(buttons);
    const std::int64_t pressed = clock.nowMs();
    while (clock.nowMs() - pressed < ms) tick(buttons);
    tick(0);
    return pressed;
  }
};

TEST_F(TimedPressesTest, CycleOfHoldAndPauseUntilTheRelease) {
  struct Case {
    const char* entry;
    int heldMs;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"1,65,1-50-200",
       595,
       {"down 65 @0", "up 65 @50", "down 65 @250", "up 65 @300", "down 65 @500", "up 65 @550"}},
      {"1,65,1-50-200",
       515,
       {"down 65 @0", "up 65 @50", "down 65 @250", "up 65 @300", "down 65 @500", "up 65 @520"}},
      {"1,65,1-100-0", 595, {"down 65 @0", "up 65 @100"}},
      {"1,65,0-300-0", 595, {"down 65 @0", "up 65 @600"}},  // option 0: not timed
      {"1,65,1-0-0", 595, {"down 65 @0", "up 65 @600"}},    // no hold time: not timed
      {"0,0,1-50-0", 595, {"down 49 @0", "up 49 @50"}},
  };
  for (const auto& c : cases) {
    setEntry(0, 2, c.entry);
    rw().Unload();
    load();
    // The digit entry sends its digit from this counter; resetting it keeps the last case at key
    // 49.
    engine->buttons.Ziffer = 0;
    const std::int64_t pressed = pressFor(4, c.heldMs);
    clock.advance(500);
    EXPECT_EQ(timeline(pressed), c.events) << c.entry << " held " << c.heldMs;
    // Once released, no button is left in the press or repeat masks, and button 2's timer, 102,
    // has stopped.
    EXPECT_EQ(engine->buttons.DrueckMaske | engine->buttons.WiederholMaske, 0) << c.entry;
    EXPECT_FALSE(timers.isRunning(102)) << c.entry;
  }
}

TEST_F(TimedPressesTest, EachButtonRunsOnItsOwnTimer) {
  setEntry(0, 1, "1,65,1-100-0");
  setEntry(0, 10, "1,66,1-100-0");
  load();
  tick(2 | 1024);
  // Timer ids join 10 and the row: row 1 runs on 101, and row 10 on 1010.
  EXPECT_TRUE(timers.isRunning(101));
  EXPECT_TRUE(timers.isRunning(1010));
  EXPECT_EQ(engine->buttons.DrueckMaske, 2 | 1024);
  tick(2 | 1024);
  tick(0);
  EXPECT_EQ(rw().c.Erg[2].caption, "0");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 66", "up 65", "up 66"}));
}

TEST_F(TimedPressesTest, DigitCycleKeepsTheDigitOfItsPress) {
  setEntry(0, 0, "0,0,1-50-100");
  setEntry(0, 1, "0,0,0-0-0");
  load();
  tick(1);
  const std::int64_t pressed = clock.nowMs();
  tick(1 | 2);  // moves the counter to 2
  while (clock.nowMs() - pressed < 200) tick(1 | 2);
  // The release at 50 and the repeat at 150 still send 49, the digit of the press, although button
  // 1's press at 5 already moved the counter to 2.
  EXPECT_EQ(timeline(pressed), (std::vector<std::string>{"down 49 @0", "down 50 @5", "up 49 @50",
                                                         "down 49 @150", "up 49 @200"}));
}

// The X server repeats the key during a hold longer than the interval: the engine sends it once.
TEST_F(TimedPressesTest, AHoldLongerThanTheRepeatIntervalSendsTheKeyOnce) {
  setSetting("Sensible", "Wiederholrate", 30);
  setEntry(0, 0, "1,65,1-100-0");
  load();
  const std::int64_t pressed = pressFor(1, 200);
  EXPECT_EQ(timeline(pressed), (std::vector<std::string>{"down 65 @0", "up 65 @100"}));
}

}  // namespace
}  // namespace tolvani::engine::testing
