/*
 * Tests button entries of the run window: setEntry writes an entry "kind,key,a-b-c" for a button
 * row, load() reads the scheme, and tick(word) sets the pad's button word and runs one 5 ms tick,
 * after which keys() and injector.mice() show what was sent. Row n is bit 1 << n of the word, so
 * row 3 is 8 and row 4 is 16.
 */
#include "engine/button_actions.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/injector.h"

namespace tolvani::engine::testing {
namespace {

namespace mouse = platform::mouse;

using ButtonActionsTest = EngineFixture;

TEST_F(ButtonActionsTest, KeyEntryHoldsItsKeyWhileTheButtonIsDown) {
  setEntry(0, 3, "1,65,0-0-0");
  load();
  tick(8);
  // While held, the caption lists held keys as row-key pairs; it is emptied on release.
  EXPECT_EQ(rw().c.Caption, "3-65,");
  tick(8);
  tick(0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
  EXPECT_EQ(rw().c.Caption, "");
}

TEST_F(ButtonActionsTest, DigitKindsShareOneCounterThatWraps) {
  setEntry(0, 0, "0,0,0-0-0");  // next digit
  setEntry(0, 1, "2,0,0-0-0");  // previous digit
  struct Case {
    std::int16_t start;
    std::vector<std::uint32_t> presses;  // one button word per press
    std::vector<std::string> downs;
  };
  // Kinds 0 and 2 step one counter, Ziffer, forwards or backwards modulo 10 and press key 48 plus
  // the digit: forwards from 9 gives 0, key 48, and backwards from 0 gives 9, key 57.
  const Case cases[] = {
      {0, {1}, {"down 49"}},
      {0, {2}, {"down 57"}},
      {0, {1, 1, 2}, {"down 49", "down 50", "down 49"}},
      {9, {1}, {"down 48"}},
      {0, {2, 2}, {"down 57", "down 56"}},
  };
  load();
  for (const auto& c : cases) {
    engine->buttons.Ziffer = c.start;
    injector.clear();
    for (auto b : c.presses) {
      tick(b);
      tick(0);
    }
    std::vector<std::string> downs;
    for (const auto& k : keys())
      if (k.rfind("down", 0) == 0) downs.push_back(k);
    EXPECT_EQ(downs, c.downs) << c.start << " " << c.presses.size();
  }
}

TEST_F(ButtonActionsTest, DigitButtonReleasesTheKeyItPressed) {
  setEntry(0, 0, "0,0,0-0-0");
  setEntry(0, 1, "0,0,0-0-0");
  load();
  tick(1);
  tick(3);
  tick(2);
  tick(0);
  // Each digit button releases the key it pressed after the counter moved on: button 0 lets go of
  // 49, not 50.
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 49", "down 50", "up 49", "up 50"}));
}

TEST_F(ButtonActionsTest, MouseOptionsOnPressAndRelease) {
  struct Case {
    const char* entry;
    std::vector<platform::MouseEvent> events;
  };
  // Kind 5 reads the first timing field as the option: 0, 1 and 2 press with the button and
  // release with it, 3 and 4 turn the wheel once by plus or minus the second field, and 7 sends
  // nothing; the second tick of 16 adds nothing.
  const Case cases[] = {
      {"5,0,0-0-0", {{mouse::LeftDown, 0, 0, 0}, {mouse::LeftUp, 0, 0, 0}}},
      {"5,0,1-0-0", {{mouse::RightDown, 0, 0, 0}, {mouse::RightUp, 0, 0, 0}}},
      {"5,0,2-0-0", {{mouse::MiddleDown, 0, 0, 0}, {mouse::MiddleUp, 0, 0, 0}}},
      {"5,0,3-120-0", {{mouse::Wheel, 0, 0, 120}}},
      {"5,0,4-120-0", {{mouse::Wheel, 0, 0, -120}}},
      {"5,0,7-120-0", {}},
  };
  for (const auto& c : cases) {
    setEntry(0, 4, c.entry);
    rw().Unload();
    load();
    tick(16);
    tick(16);
    tick(0);
    EXPECT_EQ(injector.mice(), c.events) << c.entry;
    EXPECT_TRUE(injector.keys().empty()) << c.entry;
  }
}

TEST_F(ButtonActionsTest, KindsWithoutActionOnlyRefreshTheCaption) {
  setEntry(0, 0, "1,65,0-0-0");
  // Pressing button 1 with any of these entries only rewrites the caption from the held-key list,
  // which still holds row 0's key 65.
  for (const char* entry : {"3,0,0-0-0", "4,0,1-0-0", "10,0,0-0-0", "leer", "", "9,65,0-0-0"}) {
    setEntry(0, 1, entry);
    rw().Unload();
    load();
    tick(1);
    rw().setCaption("anders");
    tick(1 | 2);
    EXPECT_EQ(rw().c.Caption, "0-65,") << entry;
    tick(1);
    tick(0);
    EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"})) << entry;
    EXPECT_TRUE(injector.mice().empty()) << entry;
  }
}

TEST_F(ButtonActionsTest, SplittingEmptiesTheFieldsOfTheEntryBefore) {
  using F = store::EntryFields;
  auto& b = engine->buttons;
  b.TastenAktionZerlegen("1,65,1-300-200");
  EXPECT_EQ(b.TastenDaten, (F{"1", "65", "1", "300", "200"}));
  b.TastenAktionZerlegen("1,66");
  EXPECT_EQ(b.TastenDaten, (F{"1", "66", "", "", ""}));
  // Read as the store reads an entry: the third comma part holds the three timing fields.
  b.TastenAktionZerlegen("1,2,3-4-5-6-7");
  // Dash parts past the third, 6 and 7, are dropped.
  EXPECT_EQ(b.TastenDaten, (F{"1", "2", "3", "4", "5"}));
  b.TastenAktionZerlegen("");
  EXPECT_EQ(b.TastenDaten, F{});
}

TEST_F(ButtonActionsTest, ShortEntryAfterATimedOneIsNotTimed) {
  setEntry(0, 0, "1,65,1-30-0");
  setEntry(0, 1, "1,66");
  load();
  tick(1);
  tick(0);
  tick(2);
  // Twenty ticks of holding button 1 send one press only, since the short entry leaves the timing
  // fields empty.
  for (int i = 0; i < 20; ++i) tick(2);
  tick(0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65", "down 66", "up 66"}));
  EXPECT_EQ(injector.entries.back().timeMs, clock.nowMs());
}

}  // namespace
}  // namespace tolvani::engine::testing
