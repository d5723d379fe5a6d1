// Which held keys repeat, and at what interval: the repeat slots decide it and tell the
// injector, which has the X server repeat them as a keyboard's held keys. A key repeats
// only while one of the twelve buttons is down, at the interval of its press.

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

using Strings = std::vector<std::string>;

constexpr std::uint32_t kDpadRest = 65535;  // the d-pad at rest
constexpr std::uint32_t kDpadUp = 0;        // the d-pad's up row

class KeyRepeatTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setEntry(0, 0, "1,65,0-0-0");   // button 0: "A"
    setEntry(0, 1, "1,66,0-0-0");   // button 1: "B"
    setEntry(0, 2, "1,67,0-0-0");   // button 2: "C"
    setEntry(0, 12, "1,87,0-0-0");  // d-pad up: "W"
  }

  // Key events and what the injector heard of repeats, in the order sent: "down 65",
  // "repeat 65 200".
  Strings sent() const {
    Strings out;
    for (const auto& e : injector.entries) {
      if (const auto* k = std::get_if<platform::KeyEvent>(&e.event))
        out.push_back((k->up ? "up " : "down ") + std::to_string(k->vk));
      if (const auto* r = std::get_if<platform::fakes::Repeat>(&e.event))
        out.push_back("repeat " + std::to_string(r->vk) + " " + std::to_string(r->ms));
    }
    return out;
  }

  void loadWith(int interval) {
    setSetting("Sensible", "Wiederholrate", interval);
    load();
  }
};

// Buttons down by bit: a button held, and the interval as stored.
TEST_F(KeyRepeatTest, AButtonsKeyRepeatsAtTheIntervalOfItsPressTenMilliSecondsAtTheLeast) {
  struct Case {
    int interval;
    Strings sent;
  };
  const Case cases[] = {
      {200, {"repeat 65 200", "down 65", "repeat 65 0", "up 65"}},
      {10, {"repeat 65 10", "down 65", "repeat 65 0", "up 65"}},
      // No faster than every 10 ms.
      {1, {"repeat 65 10", "down 65", "repeat 65 0", "up 65"}},
      {9, {"repeat 65 10", "down 65", "repeat 65 0", "up 65"}},
      // 0: no repeat at all.
      {0, {"down 65", "up 65"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    loadWith(c.interval);
    for (int t = 0; t < 100; ++t) tick(1);
    tick(0);
    EXPECT_EQ(sent(), c.sent);
    rw().Unload();
  }
}

// A key that the d-pad holds while no button is down stops repeating at the next tick;
// with a button down it repeats until the last button goes up.
TEST_F(KeyRepeatTest, TheDPadsKeyRepeatsOnlyWhileAButtonIsDown) {
  loadWith(100);
  tick(0, kDpadUp);
  tick(0, kDpadUp);
  EXPECT_EQ(sent(), (Strings{"repeat 87 100", "down 87", "repeat 87 0"}));
  tick(0, kDpadRest);
  injector.clear();

  tick(2, kDpadRest);  // button 1: "B"
  tick(2, kDpadUp);
  tick(2, kDpadUp);
  EXPECT_EQ(sent(), (Strings{"repeat 66 100", "down 66", "repeat 87 100", "down 87"}));
  injector.clear();
  tick(0, kDpadUp);
  EXPECT_EQ(sent(), (Strings{"repeat 66 0", "repeat 87 0", "up 66"}));
  tick(0, kDpadRest);
  injector.clear();

  // Buttons 0 and 1 down before the d-pad, let go one after the other: the d-pad's key sits
  // in a slot of its own beyond slot 0, and its repeat ends with the last button all the same.
  tick(3, kDpadRest);
  tick(3, kDpadUp);
  tick(2, kDpadUp);
  tick(0, kDpadUp);
  EXPECT_EQ(sent(), (Strings{"repeat 65 100", "down 65", "repeat 66 100", "down 66", "repeat 87 100",
                             "down 87", "repeat 65 0", "up 65", "repeat 66 0", "repeat 87 0", "up 66"}));
  tick(0, kDpadRest);
}

// A later change of the interval leaves running repeats alone; the next press takes it.
TEST_F(KeyRepeatTest, TheIntervalIsThatOfEachKeysPress) {
  loadWith(100);
  tick(1);
  rw().setRepeatInterval(300);
  tick(1);
  tick(3);
  EXPECT_EQ(sent(), (Strings{"repeat 65 100", "down 65", "repeat 66 300", "down 66"}));
}

// The slot of a position serves the newest key there: with A and B held, A let go and C
// pressed, C takes B's slot and B no longer repeats while it stays held.
TEST_F(KeyRepeatTest, ANewKeyTakesTheSlotOfItsPositionFromTheKeyThere) {
  loadWith(100);
  tick(1);
  tick(3);
  injector.clear();
  tick(2);
  tick(6);
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "1-66,2-67,");
  EXPECT_EQ(sent(), (Strings{"repeat 65 0", "up 65", "repeat 66 0", "repeat 67 100", "down 67"}));
}

// The end of a run lets go of every key and leaves no key to repeat at the next start.
TEST_F(KeyRepeatTest, NoRepeatOutlivesTheRun) {
  loadWith(100);
  tick(1, kDpadUp);
  rw().Command1_Click(0);  // "Stop"
  EXPECT_EQ(sent(), (Strings{"repeat 65 100", "down 65", "repeat 87 100", "down 87", "up 65",
                             "up 87", "repeat 65 0", "repeat 87 0"}));
  EXPECT_EQ(engine->keyRepeat.GehalteneTastenAlt, "");
  injector.clear();
  rw().Command1_Click(0);
  tick(0, kDpadUp);
  EXPECT_EQ(sent(), (Strings{"repeat 87 100", "down 87"}));
}

}  // namespace
}  // namespace tolvani::engine::testing
