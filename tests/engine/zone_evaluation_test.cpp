/*
 * Checks how a stick position is sorted into a zone between the lines set on each side. It also
 * checks which labels and action captions the Erg entries then show, and which channel of
 * LaufendeAktion runs the zone's action. Lines read outward from the centre: left and up lines
 * fall, right and down lines rise. A position exactly on a line belongs to the zone inside it. A
 * corner without an action of its own runs the actions of its two strips together.
 */
#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

using Key = std::array<std::int32_t, 4>;
using Bounds = std::array<std::int32_t, 4>;  // x max, x min, y max, y min

class ZoneEvaluationTest : public StickFixture {
 protected:
  // Three lines on the left, two on the right, two above, one below, on both sticks;
  // every zone of the cases below has a Leerfeld action named after it.
  void linesAndActions() {
    for (auto* z : {&state.leftZones, &state.rightZones}) {
      // Bounds lists the left, right, up and down lines in that order, each side from the centre
      // outward. A Key names one line per side and uses 0 for a side the zone does not leave.
      z->bounds = {{{27072, 15000, 5000}, {38399, 50000}, {25941, 10000}, {39679}}};
      // Each action text is "3," followed by its key's four numbers, so a caption shows which zone
      // was found. The one corner key is left 5000 with down 39679.
      for (const Key& k :
           {Key{0, 0, 0, 0}, Key{27072, 0, 0, 0}, Key{15000, 0, 0, 0}, Key{5000, 0, 0, 0},
            Key{0, 38399, 0, 0}, Key{0, 50000, 0, 0}, Key{0, 0, 25941, 0}, Key{0, 0, 10000, 0},
            Key{0, 0, 0, 39679}, Key{5000, 0, 0, 39679}})
        action(*z, k,
               "3," + std::to_string(k[0]) + "/" + std::to_string(k[1]) + "/" +
                   std::to_string(k[2]) + "/" + std::to_string(k[3]));
    }
  }
};

TEST_F(ZoneEvaluationTest, FindsTheZoneOnBothSidesOfBothSticks) {
  linesAndActions();
  struct Case {
    std::int32_t x, y;
    Bounds bounds;
    std::string h, v;  // zone labels
    std::string action;
    int channel;
  };
  const Case cases[] = {
      {32767, 32767, {38399, 27072, 39679, 25941}, "Mitte:  ", "Mitte:  ", "3,0/0/0/0", 0},
      // A position on the innermost line belongs to the centre.
      {27072, 25941, {38399, 27072, 39679, 25941}, "Mitte:  ", "Mitte:  ", "3,0/0/0/0", 0},
      {38399, 39679, {38399, 27072, 39679, 25941}, "Mitte:  ", "Mitte:  ", "3,0/0/0/0", 0},
      {27071, 32767, {27072, 15000, 39679, 25941}, "Links:  27072", "Mitte:  ", "3,27072/0/0/0", 0},
      // On a line further out: the zone inside it.
      {15000, 32767, {27072, 15000, 39679, 25941}, "Links:  27072", "Mitte:  ", "3,27072/0/0/0", 0},
      {14999, 32767, {15000, 5000, 39679, 25941}, "Links:  15000", "Mitte:  ", "3,15000/0/0/0", 0},
      {5000, 32767, {15000, 5000, 39679, 25941}, "Links:  15000", "Mitte:  ", "3,15000/0/0/0", 0},
      {0, 32767, {5000, 0, 39679, 25941}, "Links:  5000", "Mitte:  ", "3,5000/0/0/0", 0},
      {50000,
       32767,
       {50000, 38399, 39679, 25941},
       "Rechts:  38399",
       "Mitte:  ",
       "3,0/38399/0/0",
       0},
      {65535,
       32767,
       {65535, 50000, 39679, 25941},
       "Rechts:  50000",
       "Mitte:  ",
       "3,0/50000/0/0",
       0},
      // Straight above or below the centre field: channel 2.
      {32767, 10000, {38399, 27072, 25941, 10000}, "Mitte:  ", "Oben:  25941", "3,0/0/25941/0", 1},
      {32767, 0, {38399, 27072, 10000, 0}, "Mitte:  ", "Oben:  10000", "3,0/0/10000/0", 1},
      {32767, 65535, {38399, 27072, 65535, 39679}, "Mitte:  ", "Unten:  39679", "3,0/0/0/39679", 1},
      {0, 65535, {5000, 0, 65535, 39679}, "Links:  5000", "Unten:  39679", "3,5000/0/0/39679", 0},
  };
  for (bool rightStick : {false, true}) {
    Stick& s = rightStick ? right() : left();
    // The right stick's labels start at Erg[5], and its action captions are at Erg[7] and Erg[8].
    // The left stick's action captions are at Erg[3] and Erg[4].
    const std::size_t erg = rightStick ? 5 : 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) +
                   (rightStick ? " right" : " left"));
      s.BereichAuswerten(c.x, c.y);
      EXPECT_EQ(s.Zone, c.bounds);
      EXPECT_EQ(rw().c.Erg[erg].caption, c.h);
      EXPECT_EQ(rw().c.Erg[erg + 1].caption, c.v);
      EXPECT_EQ(rw().c.Erg[erg + (rightStick ? 2 : 3)].caption, c.action);
      EXPECT_EQ(rw().c.Erg[erg + (rightStick ? 3 : 4)].caption, "");
      // Only the strips straight above or below the centre use index 1 of LaufendeAktion. Every
      // other zone, corners included, uses index 0.
      EXPECT_EQ(s.LaufendeAktion[static_cast<std::size_t>(c.channel)], c.action);
    }
  }
}

TEST_F(ZoneEvaluationTest, ASideWithoutLinesNeverApplies) {
  // There is only one left line and one down line. With no right or up lines, the centre reaches
  // 65535 on x and 0 on y, and the outer zones reach the edge.
  state.leftZones.bounds = {{{27072}, {}, {}, {39679}}};
  action(state.leftZones, {0, 0, 0, 0}, "3,mitte");
  struct Case {
    std::int32_t x, y;
    Bounds bounds;
    std::string h, v;
  };
  const Case cases[] = {
      {65535, 0, {65535, 27072, 39679, 0}, "Mitte:  ", "Mitte:  "},
      {27071, 65535, {27072, 0, 65535, 39679}, "Links:  27072", "Unten:  39679"},
  };
  for (const auto& c : cases) {
    left().BereichAuswerten(c.x, c.y);
    EXPECT_EQ(left().Zone, c.bounds) << c.x << "," << c.y;
    EXPECT_EQ(rw().c.Erg[0].caption, c.h);
    EXPECT_EQ(rw().c.Erg[1].caption, c.v);
  }
  EXPECT_EQ(rw().c.Erg[3].caption, "");  // the corner has no action

  // With no lines at all, one centre zone spans the whole range and runs the centre's action.
  state.leftZones.bounds = {};
  left().BereichAuswerten(100, 65000);
  EXPECT_EQ(left().Zone, (Bounds{65535, 0, 65535, 0}));
  EXPECT_EQ(rw().c.Erg[3].caption, "3,mitte");
}

TEST_F(ZoneEvaluationTest, KeysMatchAllFourNumbersNotTheirGluedText) {
  defaultLines();
  // 2707|20|0|0 and 27072|0|0|0 glue to the same text.
  action(state.leftZones, {2707, 20, 0, 0}, "2,0,65,0,0");
  // The key whose text merely glues to the same string is not found, so the strip left of 27072
  // runs nothing.
  left().BereichAuswerten(20000, 32767);
  EXPECT_EQ(rw().c.Erg[3].caption, "");
  EXPECT_TRUE(injector.entries.empty());
  action(state.leftZones, {27072, 0, 0, 0}, "2,0,66,0,0");
  // Passing through the centre makes the next evaluation enter the strip anew, so its newly added
  // action starts.
  left().BereichAuswerten(32767, 32767);
  left().BereichAuswerten(20000, 32767);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 66"}));
}

TEST_F(ZoneEvaluationTest, CornerWithoutOwnActionBorrowsFromItsStrips) {
  defaultLines();
  struct Case {
    std::string horizontal, vertical;  // strip actions, "" for none
    bool diagonal;
    std::array<std::string, 2> running;
    Log log;
  };
  // Direction 0 gives -x and direction 3 gives +y, so two strips merge into one move of -5,4. With
  // only one strip, the other part is 0.
  const Case cases[] = {
      {"0,0,5,20", "0,3,4,40", true, {"0,0,5,20", "0,3,4,40"}, {"0 move -5,4"}},
      {"", "0,3,4,40", false, {"", "0,3,4,40"}, {"0 move 0,4"}},
      {"0,0,5,20", "", false, {"0,0,5,20", ""}, {"0 move -5,0"}},
      {"", "", false, {"", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horizontal + " / " + c.vertical);
    state.leftZones.actions.clear();
    if (!c.horizontal.empty()) action(state.leftZones, {27072, 0, 0, 0}, c.horizontal);
    if (!c.vertical.empty()) action(state.leftZones, {0, 0, 0, 39679}, c.vertical);
    left().endAll();
    injector.clear();
    // This position is in the bottom-left corner, whose strips are the two keys set above.
    left().BereichAuswerten(0, 65535);
    EXPECT_EQ(left().Diagonal, c.diagonal);
    EXPECT_EQ(left().LaufendeAktion, c.running);
    EXPECT_EQ(rw().c.Erg[3].caption, c.horizontal);
    EXPECT_EQ(rw().c.Erg[4].caption, c.vertical);
    EXPECT_EQ(log(), c.log);
  }
  // A diagonal pair moves on channel 1's timer alone.
  EXPECT_FALSE(timers.isRunning(timer_id::TimerMaus2Links));
}

TEST_F(ZoneEvaluationTest, ACornerWithItsOwnActionRunsItAloneInChannelOne) {
  defaultLines();
  action(state.leftZones, {27072, 0, 0, 0}, "0,0,5,20");
  action(state.leftZones, {27072, 0, 0, 39679}, "2,0,65,0,0");
  // The corner's key-2 text takes channel index 0 alone, so the strip's move never runs and index
  // 1 stays empty.
  left().BereichAuswerten(0, 65535);
  EXPECT_EQ(left().LaufendeAktion, (std::array<std::string, 2>{"2,0,65,0,0", ""}));
  EXPECT_EQ(log(), (Log{"0 down 65"}));
}

TEST_F(ZoneEvaluationTest, StickAuswertenSearchesOnlyWhenThePositionLeavesTheZone) {
  defaultLines();
  action(state.leftZones, {0, 0, 0, 0}, "2,0,65,0,0");
  evaluate(32767, 32767);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  // This marker caption is overwritten only if a new search takes place.
  rw().c.Erg[0].caption = "unberührt";
  // On the bounds: still inside.
  evaluate(38399, 25941);
  EXPECT_EQ(rw().c.Erg[0].caption, "unberührt");
  // A forced search of the same zone rewrites the labels and starts nothing.
  engine->sticks.clearUpperBounds();
  engine->sticks.StickAuswerten(engine->shiftLayers.Ebene);
  EXPECT_EQ(rw().c.Erg[0].caption, "Mitte:  ");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  // Out of it: the centre's key goes up.
  evaluate(38400, 25941);
  EXPECT_EQ(rw().c.Erg[0].caption, "Rechts:  38399");
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
  EXPECT_EQ(rw().c.Erg[3].caption, "");
  // Back to the centre starts its action again.
  evaluate(32767, 32767);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65", "down 65"}));
}

TEST_F(ZoneEvaluationTest, AStickSwitchedOffInTheActiveLayerIsNotEvaluated) {
  defaultLines();
  action(state.leftZones, {27072, 0, 0, 0}, "2,0,65,0,0");
  action(state.rightZones, {27072, 0, 0, 0}, "2,0,66,0,0");
  evaluate(0, 32767);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  state.StickAusLinks = 2;  // off in layer 1 only
  engine->shiftLayers.Ebene = 1;
  // The running action goes on, the bounds stay.
  evaluate(32767, 32767);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  EXPECT_EQ(left().Zone, (Bounds{27072, 0, 39679, 25941}));
  // The right stick is evaluated all the same.
  evaluate(0, 32767, true);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 66"}));
  engine->shiftLayers.Ebene = 0;
  // Back in layer 0, the left stick, last moved to the centre, is evaluated again and leaves its
  // strip, so 65 goes up.
  engine->sticks.StickAuswerten(engine->shiftLayers.Ebene);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 66", "up 65"}));
}

TEST_F(ZoneEvaluationTest, ALayerWithoutActionsEndsTheRunningOnesAndEmptiesTheLabels) {
  defaultLines();
  action(state.leftZones, {27072, 0, 0, 0}, "1,0");
  // "1,0" presses mouse 2 and releases with mouse 4, so the log shows the strip's button let go on
  // entering the centre, which now has no actions.
  evaluate(0, 32767);
  EXPECT_EQ(rw().c.Erg[3].caption, "1,0");
  state.leftZones.actions.clear();
  evaluate(32767, 32767);
  EXPECT_EQ(rw().c.Erg[3].caption, "");
  EXPECT_EQ(rw().c.Erg[4].caption, "");
  EXPECT_EQ(log(), (Log{"0 mouse 2", "0 mouse 4"}));
}

}  // namespace
}  // namespace tolvani::engine::testing
