/*
 * Checks how layer-0 buttons given kind 3 or 4 become shift keys for layers 1 and 2, either held
 * while down (mode 0) or latched until the next lone press (mode 1). Each test writes entries with
 * setEntry(layer, row, text) and builds them with load(). It then drives ticks with button bit
 * masks and checks Ebene, the captions and the injected keys. Where one test runs several cases,
 * rw().Unload() comes before load() so each case starts a fresh run.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

namespace mouse = platform::mouse;

using ShiftLayersTest = EngineFixture;

// Button 3 holds layer 1. The first tick with it alone switches and names the layer, and the next
// tick clears the caption. Once button 0 joins, button 3 also counts as an ordinary button of
// layer 1, so both 83 and 66 go down. Each goes up with its own release, and the layer drops to 0
// only on the all-up tick.
TEST_F(ShiftLayersTest, HoldModeLayerLastsUntilAllButtonsAreUp) {
  setEntry(0, 3, "3,0,0-0-0");
  setEntry(1, 3, "1,83,0-0-0");
  setEntry(0, 0, "1,65,0-0-0");
  setEntry(1, 0, "1,66,0-0-0");
  load();
  tick(8);
  EXPECT_EQ(rw().c.lblUmschalt.caption, "Umschalttaste 1");
  EXPECT_EQ(engine->shiftLayers.Ebene, 1);
  EXPECT_TRUE(keys().empty());
  tick(8);
  EXPECT_EQ(rw().c.lblUmschalt.caption, "");
  tick(8 | 1);
  tick(1);
  EXPECT_EQ(engine->shiftLayers.Ebene, 1);
  tick(0);
  EXPECT_EQ(engine->shiftLayers.Ebene, 0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 83", "down 66", "up 83", "up 66"}));
  tick(1);
  EXPECT_EQ(keys().back(), "down 65");
}

TEST_F(ShiftLayersTest, LatchModeLocksUntilTheNextLonePress) {
  struct Case {
    const char* kind;
    int button;
    int layer;
  };
  // Kind 3 latches layer 1 on button 3, and kind 4 latches layer 2 on button 5; the 1 after the
  // second comma selects latching. A lone press locks the layer on release, so button 1 sends that
  // layer's 66. A second lone press unlocks on its release, and button 1 sends 65 again.
  for (const auto& c : {Case{"3", 3, 1}, Case{"4", 5, 2}}) {
    const std::uint32_t shift = 1U << c.button;
    setEntry(0, c.button, std::string(c.kind) + ",0,1-0-0");
    setEntry(0, 1, "1,65,0-0-0");
    setEntry(c.layer, 1, "1,66,0-0-0");
    rw().Unload();
    load();
    tick(shift);
    EXPECT_EQ(rw().c.lblUmschalt.caption, "Umschalttaste " + std::to_string(c.layer)) << c.kind;
    tick(0);
    EXPECT_EQ(engine->shiftLayers.Ebene, c.layer) << c.kind;
    tick(2);
    tick(0);
    tick(shift);  // the unlock
    EXPECT_EQ(engine->shiftLayers.Ebene, c.layer) << c.kind;
    tick(0);
    EXPECT_EQ(engine->shiftLayers.Ebene, 0) << c.kind;
    tick(2);
    tick(0);
    EXPECT_EQ(keys(), (std::vector<std::string>{"down 66", "up 66", "down 65", "up 65"})) << c.kind;
  }
}

TEST_F(ShiftLayersTest, ShiftKeysAreFoundInLayerZeroButtonsOnly) {
  struct Case {
    std::vector<std::pair<int, std::string>> entries;  // layer * 100 + row, entry
    std::int16_t mask1, mode1, mask2;
  };
  // Entries sit at layer * 100 + row over a filler of kind 10 in every row. The mode is preset to
  // 5, so a case expecting 5 shows load left it alone. Rows 12 and layer-1 rows are skipped, and
  // the higher row 7 sets both mask 128 and its hold mode.
  const Case cases[] = {
      {{{2, "3,0,1-0-0"}, {7, "3,0,0-0-0"}}, 128, 0, 0},  // the higher button wins
      {{{4, "4,0,1-0-0"}}, 0, 5, 16},                     // a mode moves only with its mask
      {{{12, "3,0,1-0-0"}, {101, "3,0,1-0-0"}}, 0, 5, 0},  // d-pad and layer 1 do not count
      {{{6, "3,0,x"}}, 64, 0, 0},                          // no mode digit: hold
      {{{6, "3,0"}}, 64, 0, 0},
  };
  for (const auto& c : cases) {
    rw().Unload();
    for (int layer = 0; layer < 3; ++layer)
      for (int row = 0; row < 16; ++row) setEntry(layer, row, "10,0,0-0-0");
    for (const auto& [at, entry] : c.entries) setEntry(at / 100, at % 100, entry);
    engine->shiftLayers.Umschalt1Modus = 5;
    load();
    EXPECT_EQ(engine->shiftLayers.Umschalt1Maske, c.mask1);
    EXPECT_EQ(engine->shiftLayers.Umschalt2Maske, c.mask2);
    EXPECT_EQ(engine->shiftLayers.Umschalt1Modus, c.mode1);
  }
}

TEST_F(ShiftLayersTest, OtherShiftKeyInAnActiveLayerIsAnOrdinaryButton) {
  setEntry(0, 3, "3,0,0-0-0");
  setEntry(0, 5, "4,0,0-0-0");
  setEntry(1, 5, "1,70,0-0-0");
  load();
  tick(8);
  tick(8 | 32);
  EXPECT_EQ(engine->shiftLayers.Ebene, 1);
  tick(0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 70", "up 70"}));
}

TEST_F(ShiftLayersTest, ShiftKeyWithAnotherButtonIsOrdinary) {
  setEntry(0, 3, "3,0,0-0-0");
  setEntry(0, 0, "1,65,0-0-0");
  load();
  tick(8 | 1);
  EXPECT_EQ(engine->shiftLayers.Ebene, 0);
  tick(0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
}

TEST_F(ShiftLayersTest, ButtonsAboveElevenCountAsDownButYieldNoEdge) {
  setEntry(0, 3, "3,0,0-0-0");
  load();
  tick(8);
  tick(1U << 12);
  EXPECT_EQ(engine->shiftLayers.Ebene, 1);  // no fall-back while the extra button is down
  tick(0);
  EXPECT_EQ(engine->shiftLayers.Ebene, 0);
  tick(8 | (1U << 12));
  EXPECT_EQ(engine->shiftLayers.Ebene, 0);  // not the shift key alone
  EXPECT_TRUE(keys().empty());
}

TEST_F(ShiftLayersTest, Label1ShowsTheButtonWordWithoutTheActiveShiftMask) {
  setEntry(0, 3, "3,0,1-0-0");
  load();
  tick(4);
  EXPECT_EQ(rw().c.Label1[0].caption, "4");
  tick(0);
  tick(8);  // locks layer 1
  EXPECT_EQ(rw().c.Label1[0].caption, "8");
  tick(0);
  tick(1);
  // Label1 shows the button word less the locked mask 8: 1 - 8 gives -7, and 9 - 8 gives 1.
  EXPECT_EQ(rw().c.Label1[0].caption, "-7");
  tick(1 | 8);
  EXPECT_EQ(rw().c.Label1[0].caption, "1");
}

TEST_F(ShiftLayersTest, LayerChangeLoadsThatLayersZoneTables) {
  setEntry(0, 3, "3,0,0-0-0");
  db().insert("tblStickAktion",
              {{"Schemaname", kScheme}, {"Umschalt", 1}, {"Links", 20000}, {"Aktion", "2,0,65,0,0"}});
  load();
  EXPECT_TRUE(state.leftZones.actions.empty());
  tick(8);
  ASSERT_EQ(state.leftZones.actions.size(), 1U);
  EXPECT_EQ(state.leftZones.actions[0].action, "2,0,65,0,0");
  tick(0);
  EXPECT_TRUE(state.leftZones.actions.empty());
}

TEST_F(ShiftLayersTest, ReleaseUsesTheEntryThatPressed) {
  setEntry(0, 3, "3,0,0-0-0");
  for (int row : {0, 12}) {
    setEntry(0, row, "1,65,0-0-0");
    setEntry(1, row, "5,0,0-0-0");  // left mouse button in layer 1
    rw().Unload();
    load();
    const bool dpad = row == 12;
    tick(8);
    // Row 12 is pressed through tick's second argument, 0, with no button bit; the button rows
    // pass 65535 there instead.
    tick(8 | (dpad ? 0U : 1U), dpad ? 0 : 65535);
    tick(dpad ? 0U : 1U, dpad ? 0 : 65535);  // shift key up: still layer 1
    tick(0);                                  // all up: layer 0, the row goes up with layer 1's entry
    EXPECT_EQ(engine->shiftLayers.Ebene, 0);
    EXPECT_EQ(injector.mice(), (std::vector<platform::MouseEvent>{{mouse::LeftDown, 0, 0, 0},
                                                                  {mouse::LeftUp, 0, 0, 0}}))
        << row;
    EXPECT_TRUE(keys().empty()) << row;
  }
}

}  // namespace
}  // namespace tolvani::engine::testing
