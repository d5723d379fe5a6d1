#include "engine/key_repeat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

class KeyRepeatTest : public EngineFixture {
 protected:
  // Times (relative to from) of the key-downs of vk from then on.
  std::vector<std::int64_t> downs(std::uint16_t vk, std::int64_t from) const {
    std::vector<std::int64_t> out;
    for (const auto& e : injector.entries)
      if (const auto* k = std::get_if<platform::KeyEvent>(&e.event);
          k && k->vk == vk && !k->up && e.timeMs >= from)
        out.push_back(e.timeMs - from);
    return out;
  }
  int ups(std::uint16_t vk) const {
    const auto all = injector.keys();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& k) { return k.vk == vk && k.up; }));
  }
  void holdFor(std::uint32_t buttons, int ms, std::uint32_t pov = 65535) {
    for (int t = 0; t < ms; t += 5) tick(buttons, pov);
  }
};

TEST_F(KeyRepeatTest, HeldKeyRepeatsAtTheIntervalUntilItsRelease) {
  setSetting("Sensible", "Wiederholrate", 200);
  setEntry(0, 0, "1,65,0-0-0");
  load();
  tick(1);
  const std::int64_t pressed = clock.nowMs();
  holdFor(1, 900);
  tick(0);
  // The release tick empties the slot first; its timer stops itself at its next firing.
  clock.advance(200);
  EXPECT_EQ(downs(65, pressed), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
  EXPECT_EQ(ups(65), 1);
  EXPECT_FALSE(windowTimers.isRunning(window_timer_id::Wiederholung(0)));
}

TEST_F(KeyRepeatTest, IntervalZeroNeverRepeats) {
  setEntry(0, 0, "1,65,0-0-0");
  load();
  holdFor(1, 600);
  EXPECT_EQ(downs(65, 0).size(), 1U);
}

TEST_F(KeyRepeatTest, ANewerKeyTakesOverTheSlotOfItsListPosition) {
  setSetting("Sensible", "Wiederholrate", 100);
  setEntry(0, 3, "1,65,0-0-0");
  setEntry(0, 5, "1,66,0-0-0");
  setEntry(0, 7, "1,67,0-0-0");
  load();
  tick(8);
  tick(8 | 32);
  EXPECT_EQ(engine->keyRepeat.Wiederholslots[0], "3-65,");
  EXPECT_EQ(engine->keyRepeat.Wiederholslots[1], "5-66,");
  // Release 3 and press 7 in one tick: the list becomes 5-66,7-67, and 67 is at position 1.
  tick(32 | 128);
  const std::int64_t from = clock.nowMs();
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "5-66,7-67,");
  EXPECT_EQ(engine->keyRepeat.Wiederholslots[1], "7-67,");
  holdFor(32 | 128, 300);
  EXPECT_TRUE(downs(66, from + 1).empty());
  EXPECT_EQ(downs(67, from), (std::vector<std::int64_t>{0, 100, 200, 300}));
}

TEST_F(KeyRepeatTest, KeyHeldWithoutAnyButtonDownIsNotRepeated) {
  setSetting("Sensible", "Wiederholrate", 50);
  setEntry(0, 12, "1,87,0-0-0");
  setEntry(0, 0, "1,65,0-0-0");
  load();
  holdFor(0, 300, 0);  // d-pad up alone: slot 0 is emptied on the next tick
  EXPECT_EQ(downs(87, 0).size(), 1U);
  EXPECT_FALSE(windowTimers.isRunning(window_timer_id::Wiederholung(0)));
  // With a button down the d-pad key repeats.
  tick(1, 65535);
  tick(1, 0);
  const std::int64_t from = clock.nowMs();
  holdFor(1, 120, 0);
  EXPECT_EQ(downs(87, from), (std::vector<std::int64_t>{0, 50, 100}));
}

TEST_F(KeyRepeatTest, NewnessComparesWholeItems) {
  setSetting("Sensible", "Wiederholrate", 100);
  load();
  engine->runWindow.Command1_Click(0);  // no evaluation: the slots stay as set here
  auto& h = engine->heldKeys;
  h.Halten(11, 65);
  // "1-65," stands inside "11-65," as text, but it is another item.
  h.Halten(1, 65);
  EXPECT_EQ(engine->keyRepeat.Wiederholslots[1], "1-65,");
  EXPECT_TRUE(windowTimers.isRunning(window_timer_id::Wiederholung(1)));
}

TEST_F(KeyRepeatTest, OnlySixteenKeysRepeat) {
  setSetting("Sensible", "Wiederholrate", 100);
  load();
  engine->runWindow.Command1_Click(0);
  auto& h = engine->heldKeys;
  for (int i = 0; i < 17; ++i) h.Halten(i, 60 + i);
  injector.clear();
  clock.advance(100);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(downs(static_cast<std::uint16_t>(60 + i), 0).size(), 1U);
  EXPECT_TRUE(downs(76, 0).empty());
  EXPECT_TRUE(engine->keyRepeat.Wiederholslots[16].empty());
}

TEST_F(KeyRepeatTest, ASlotWhoseKeyWasLetGoStopsInsteadOfPressingItAgain) {
  setSetting("Sensible", "Wiederholrate", 100);
  load();
  engine->runWindow.Command1_Click(0);
  auto& h = engine->heldKeys;
  h.Halten(1, 60);
  h.Halten(2, 61);
  h.Halten(3, 65);  // slot 2
  h.GehalteneTasteLoesen(1, 60);
  h.GehalteneTasteLoesen(2, 61);
  h.Halten(3, 66);  // position 1: slot 1, before the slot of the source's first key
  // The release stops the source's first slot (key 66) and lets go of its first item (key 65).
  h.GehalteneTasteLoesen(3, 0);
  ASSERT_EQ(engine->keyRepeat.Wiederholslots[2], "3-65,");
  ASSERT_FALSE(h.gedrueckt(65));
  injector.clear();
  clock.advance(300);
  EXPECT_TRUE(downs(65, 0).empty());
  EXPECT_EQ(engine->keyRepeat.Wiederholslots[2], "");
  EXPECT_FALSE(windowTimers.isRunning(window_timer_id::Wiederholung(2)));
}

TEST_F(KeyRepeatTest, TimerKillFreesTheFirstSlotOfTheSource) {
  auto& r = engine->keyRepeat;
  r.Wiederholslots[0] = "11-65,";
  r.Wiederholslots[2] = "1-66,";
  r.Wiederholslots[3] = "1-67,";
  windowTimers.setTimer(window_timer_id::Wiederholung(2), 100, [] {});
  r.TimerKill("1-0,");
  EXPECT_EQ(r.Wiederholslots[0], "11-65,");
  EXPECT_EQ(r.Wiederholslots[2], "");
  EXPECT_EQ(r.Wiederholslots[3], "1-67,");
  EXPECT_FALSE(windowTimers.isRunning(window_timer_id::Wiederholung(2)));
}

}  // namespace
}  // namespace tolvani::engine::testing
