// Line editing in the zone editor: the arrows add and remove lines, a press picks a line up
// and a further press drops it, re-keying the zone actions of its old position.

#include <gtest/gtest.h>

#include "tests/zone_editor/editor_fixture.h"
#include "zone_editor/colours.h"
#include "zone_editor/line_moves.h"

namespace tolvani::zone_editor::testing {
namespace {

using store::kLeftStick;

constexpr const char* kNoNewLine = "Es kann keine neu Linie erstellt werden!";
constexpr const char* kCentreLine = "Die Mittellinie kann nicht gelöscht werden!";
constexpr const char* kLineHasActions =
    "Diese Linie ist mit Aktionen verbunden. Löschen Sie diese, bevor Sie die Linie entfernen!";

// Each test starts with the left stick editor open on layer 0 and no dialogs recorded, so
// dialogs.shown counts only what the test did.
class LineEditing : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    open(left);
    dialogs.shown.clear();
  }
  // This reads slot i of direction d in layer 0 of the lines held in memory; on the default layer
  // line(1, Links) is 27072, and an empty slot reads 0.
  std::int32_t line(int i, int d) const { return left.lines()[0][static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]; }
};

TEST_F(LineEditing, ArrowsAddLinesWithinTheLimitsAndRemoveAllButTheCentreLine) {
  // Links: 27072, 26072, ... down to 1072; one more would lie at 72.
  for (int n = 2; n <= 27; ++n) left.Pfeil_MouseDown(Links, kLeftButton);
  EXPECT_EQ(line(19, Links), 27072 - 18000);
  EXPECT_EQ(saved(kLeftStick, 0, 19, Links), 27072 - 18000);
  EXPECT_TRUE(left.c.LLinks[18].visible && left.c.LPfeil[18].visible);
  EXPECT_FALSE(left.c.LLinks[19].visible);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>(8, kNoNewLine));
  dialogs.shown.clear();

  // Rechts up to 65034, and not beyond.
  for (int n = 0; n < 27; ++n) left.Pfeil_MouseDown(Rechts, kLeftButton);
  EXPECT_EQ(line(19, Rechts), 38399 + 18000);
  left.Pfeil_MouseDown(Rechts, kRightButton);
  left.Pfeil_MouseDown(Rechts, kMiddleButton);
  EXPECT_EQ(line(18, Rechts), 0);
  EXPECT_EQ(line(17, Rechts), 38399 + 16000);
  EXPECT_EQ(saved(kLeftStick, 0, 18, Rechts), 0);
  EXPECT_FALSE(left.c.LRechts[17].visible);

  dialogs.shown.clear();
  for (int n = 0; n < 18; ++n) left.Pfeil_MouseDown(Oben, kRightButton);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>(18, kCentreLine));
  EXPECT_EQ(line(1, Oben), 25941);
  EXPECT_EQ(saved(kLeftStick, 0, 1, Oben), 25941);
}

TEST_F(LineEditing, ALineUsedByActionsStaysButItsEmptyFieldsGo) {
  left.Pfeil_MouseDown(Unten, kLeftButton);
  left.Pfeil_MouseDown(Unten, kLeftButton);
  addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 40679}, "3"});
  addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 41679}, "3"});
  addAction(kLeftStick, {"Flug", 0, {27072, 0, 0, 41679}, "1,0"});
  addAction(kLeftStick, {"Flug", 1, {0, 0, 0, 41679}, "4"});

  left.Pfeil_MouseDown(Unten, kRightButton);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kLineHasActions});
  EXPECT_EQ(line(3, Unten), 41679);
  EXPECT_EQ(saved(kLeftStick, 0, 3, Unten), 41679);
  // The redraw that follows takes the layer's other empty fields too.
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {27072, 0, 0, 41679}, "1,0"},
                                                      {"Flug", 1, {0, 0, 0, 41679}, "4"}}));

  // Without its other action the line goes, and so do its empty fields.
  db().execute("DELETE FROM tblStickAktion WHERE Aktion = '1,0'");
  left.Pfeil_MouseDown(Unten, kRightButton);
  left.Pfeil_MouseDown(Unten, kRightButton);
  EXPECT_EQ(line(2, Unten), 0);
  EXPECT_EQ(saved(kLeftStick, 0, 2, Unten), 0);
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 1, {0, 0, 0, 41679}, "4"}}));
}

TEST_F(LineEditing, ArrowsRestWhileAZoneIsSelectedTheFrameIsOpenOrALineIsPickedUp) {
  // This press meets no line and selects a zone, so the following arrow press must change nothing.
  click(left, 30000, 30000);
  left.Pfeil_MouseDown(Links, kLeftButton);
  click(left, 30000, 30000, kRightButton);
  left.Pfeil_MouseDown(Links, kLeftButton);
  click(left, 30000, 30000);
  ASSERT_FALSE(left.c.RechteckB.visible || left.c.fraAktion.visible);
  click(left, 27072, 30000);
  ASSERT_EQ(left.auswahlLinie(Links), 1);
  left.Pfeil_MouseDown(Rechts, kLeftButton);
  // With a line held neither arrow acts; even the Oben removal shows no kCentreLine.
  left.Pfeil_MouseDown(Oben, kRightButton);
  EXPECT_EQ(countLines(left.lines()[0], Links), 1);
  EXPECT_EQ(countLines(left.lines()[0], Rechts), 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LineEditing, PickUpMoveAndDropReKeysTheActionsOfTheOldPosition) {
  left.Pfeil_MouseDown(Links, kLeftButton);
  addAction(kLeftStick, {"Flug", 0, {26072, 0, 25941, 0}, "1,1"});
  addAction(kLeftStick, {"Flug", 0, {26072, 0, 0, 0}, "2,0,65,0,0"});
  addAction(kLeftStick, {"Flug", 1, {26072, 0, 0, 0}, "4"});

  // 199 units beside the line picks it up; 200 would not.
  click(left, 26072 + 200, 30000);
  // At 200 units no line is hit, so a zone is selected, and the next press at the same point
  // clears it.
  EXPECT_EQ(left.auswahlLinie(Links), 0);
  EXPECT_TRUE(left.c.RechteckB.visible);
  click(left, 26072 + 200, 30000);
  click(left, 26072 + 199, 30000);
  EXPECT_EQ(left.auswahlLinie(Links), 2);
  EXPECT_EQ(left.c.LLinks[1].BorderColor, kRed);
  EXPECT_FALSE(left.c.RechteckB.visible);
  EXPECT_FALSE(left.c.ShiftPanel.enabled || left.c.ButtonPanel.enabled);

  // The drag moves the line and stores nothing.
  left.Form_MouseMove(20000.4, 12345);
  EXPECT_EQ(line(2, Links), 20000);
  EXPECT_EQ(left.c.LLinks[1].x1, 20000);
  EXPECT_EQ(left.c.LPfeil[1].left, 20000 - 1050);
  EXPECT_EQ(saved(kLeftStick, 0, 2, Links), 26072);

  // The drop stores where the drag left the line, not the press point; only layer-0 actions at
  // 26072 are re-keyed.
  click(left, 20100, 30000);
  EXPECT_EQ(left.auswahlLinie(Links), 0);
  EXPECT_EQ(left.c.LLinks[1].BorderColor, 0);
  EXPECT_EQ(saved(kLeftStick, 0, 2, Links), 20000);
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {20000, 0, 0, 0}, "2,0,65,0,0"},
                                                      {"Flug", 0, {20000, 0, 25941, 0}, "1,1"},
                                                      {"Flug", 1, {26072, 0, 0, 0}, "4"}}));
  EXPECT_TRUE(left.c.ShiftPanel.enabled && left.c.ButtonPanel.enabled);
  EXPECT_FALSE(left.c.RechteckB.visible);
  // The drop redrew the symbols of the layer.
  EXPECT_EQ(left.c.Drawing.size(), 2u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LineEditing, APressNearACrossingMovesBothLinesAndEachIsReKeyedOnItsOwnSide) {
  addAction(kLeftStick, {"Flug", 0, {27072, 0, 25941, 0}, "4"});
  click(left, 27000, 26000);
  EXPECT_EQ(left.auswahlLinie(Links), 1);
  EXPECT_EQ(left.auswahlLinie(Oben), 1);
  left.Form_MouseMove(25000, 24000);
  click(left, 25000, 24000);
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {25000, 0, 24000, 0}, "4"}}));
  EXPECT_EQ(saved(kLeftStick, 0, 1, Links), 25000);
  EXPECT_EQ(saved(kLeftStick, 0, 1, Oben), 24000);
}

TEST_F(LineEditing, ALineHeldAtALimitIgnoresPressesUntilItFollowsThePointerAgain) {
  click(left, 27072, 30000);
  left.Form_MouseMove(38000, 30000);
  EXPECT_EQ(line(1, Links), 38399 - 501);
  EXPECT_TRUE(left.sperreWaagrecht());
  // While locked, neither press drops the line or puts it back, and the database keeps 27072.
  click(left, 38000, 30000);
  click(left, 38000, 30000, kRightButton);
  EXPECT_EQ(left.auswahlLinie(Links), 1);
  EXPECT_EQ(saved(kLeftStick, 0, 1, Links), 27072);
  // At 37899 the limit is no longer passed, the lock clears and the drop stores 37899.
  left.Form_MouseMove(37899, 30000);
  EXPECT_FALSE(left.sperreWaagrecht());
  click(left, 37899, 30000);
  EXPECT_EQ(saved(kLeftStick, 0, 1, Links), 37899);

  // The outermost lines stop short of the edges.
  left.Pfeil_MouseDown(Unten, kLeftButton);
  click(left, 30000, 40679);
  left.Form_MouseMove(30000, 65000);
  EXPECT_EQ(line(2, Unten), 64534);
  EXPECT_TRUE(left.sperreSenkrecht());
}

TEST_F(LineEditing, AReopenedEditorHasNoLinePickedUpAndNoLock) {
  click(left, 27072, 30000);
  left.Form_MouseMove(38000, 30000);
  ASSERT_TRUE(left.sperreWaagrecht());
  // Reopening discards the held line and the lock, and the moved position was never stored.
  left.Unload();
  open(left);
  EXPECT_EQ(left.auswahlLinie(Links), 0);
  EXPECT_FALSE(left.sperreWaagrecht());
  EXPECT_EQ(line(1, Links), 27072);
  left.Form_MouseMove(20000, 30000);
  EXPECT_EQ(line(1, Links), 27072);
  click(left, 30000, 30000);
  EXPECT_TRUE(left.c.RechteckB.visible);
}

// Any press but the drop puts a picked-up line back, so its moved position never reaches
// the database without its actions.
TEST_F(LineEditing, EveryPressButTheDropPutsAPickedUpLineBack) {
  addAction(kLeftStick, {"Flug", 0, {0, 38399, 0, 0}, "4"});
  for (const int button : {kRightButton, kMiddleButton, kLeftButton}) {
    SCOPED_TRACE(button);
    click(left, 38399, 30000);
    ASSERT_EQ(left.auswahlLinie(Rechts), 1);
    left.Form_MouseMove(45000, 30000);
    // A press far from every line, with any button, puts the line back at 38399 unstored and
    // removes its red border.
    click(left, 55000, 10000, button);
    EXPECT_EQ(left.auswahlLinie(Rechts), 0);
    EXPECT_EQ(line(1, Rechts), 38399);
    EXPECT_EQ(left.c.LRechts[0].x1, 38399);
    EXPECT_EQ(left.c.LRechts[0].BorderColor, 0);
    // A left press may leave a zone selected, which would make the arrows below do nothing.
    if (left.c.RechteckB.visible) click(left, 30000, 30000);
    // A later line store keeps the line where the actions have it.
    left.Pfeil_MouseDown(Oben, kLeftButton);
    left.Pfeil_MouseDown(Oben, kRightButton);
  }
  EXPECT_EQ(saved(kLeftStick, 0, 1, Rechts), 38399);
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {0, 38399, 0, 0}, "4"}}));

  // So does a layer switch from outside.
  click(left, 38399, 30000);
  left.Form_MouseMove(45000, 30000);
  // A layer switch while the line is held also puts it back, so the later move shifts it on
  // neither layer.
  left.selectUschalt(1);
  left.Form_MouseMove(50000, 30000);
  EXPECT_EQ(left.lines()[0][1][Rechts], 38399);
  EXPECT_EQ(left.lines()[1][1][Rechts], 38399);
}

TEST_F(LineEditing, APressOffTheLinesTogglesTheZoneSelectionAtTheNearestWholeUnit) {
  click(left, 10000, 10000);
  EXPECT_TRUE(left.c.RechteckB.visible);
  EXPECT_EQ(left.area(), (std::array<std::int32_t, 4>{27072, 0, 25941, 0}));
  EXPECT_EQ((std::array{left.c.RechteckB.left, left.c.RechteckB.top, left.c.RechteckB.width,
                         left.c.RechteckB.height}),
            (std::array<std::int32_t, 4>{0, 0, 27072, 25941}));
  // While a zone is selected a press meets no line: it clears the selection and keys the
  // zone of its point, halves going to the even unit (27072, 25940).
  click(left, 27071.5, 25940.5);
  EXPECT_FALSE(left.c.RechteckB.visible);
  EXPECT_EQ(left.area(), (std::array<std::int32_t, 4>{0, 0, 25941, 0}));
  EXPECT_EQ(left.auswahlLinie(Links), 0);
  // A right press without a selection does nothing.
  click(left, 10000, 10000, kRightButton);
  EXPECT_FALSE(left.c.fraAktion.visible);
  EXPECT_TRUE(mainWindow.visible());
}

TEST_F(LineEditing, AFailedStoreLeavesTheLinesAsTheDatabaseHasThem) {
  // Every UPDATE on tblStick fails from here on.
  writeFault("tblStick", "UPDATE");
  left.Pfeil_MouseDown(Links, kLeftButton);
  EXPECT_EQ(line(2, Links), 0);
  EXPECT_FALSE(left.c.LLinks[1].visible);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);

  addAction(kLeftStick, {"Flug", 0, {27072, 0, 0, 0}, "4"});
  click(left, 27072, 30000);
  left.Form_MouseMove(20000, 30000);
  click(left, 20000, 30000);
  // The failed drop puts the line back at 27072 and leaves the action unchanged, and one more
  // dialog appears.
  EXPECT_EQ(line(1, Links), 27072);
  EXPECT_EQ(left.c.LLinks[0].x1, 27072);
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {27072, 0, 0, 0}, "4"}}));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(LineEditing, AFailedRemovalKeepsTheLine) {
  left.Pfeil_MouseDown(Links, kLeftButton);
  writeFault("tblStick", "UPDATE");
  left.Pfeil_MouseDown(Links, kRightButton);
  EXPECT_EQ(line(2, Links), 26072);
  EXPECT_TRUE(left.c.LLinks[1].visible);
  // A database that cannot be read at all says so once, and nothing else.
  dialogs.shown.clear();
  state.DatenbankPfad = (dir / "weg.qmb").string();
  left.Pfeil_MouseDown(Links, kRightButton);
  EXPECT_EQ(line(2, Links), 26072);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
