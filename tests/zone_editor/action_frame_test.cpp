// The zone action frame: what it stores for each kind and setting, how it opens a stored
// action, its number boxes and its key capture.

#include <gtest/gtest.h>

#include <functional>

#include "store/key_names.h"
#include "tests/zone_editor/editor_fixture.h"

namespace tolvani::zone_editor::testing {
namespace {

using store::kLeftStick;

// Each case presses the centre field at (30000, 30000) on the 0..65535 square and compares what
// the frame stored in tblStickAktion, read back through actions(kLeftStick).
class ActionFrame : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    open(left);
    // Dialogs raised while opening are dropped, so each test's last check on dialogs.shown sees
    // only its own.
    dialogs.shown.clear();
  }

  // A right press on the centre field, selected first.
  void openCentre() {
    click(left, 30000, 30000);
    click(left, 30000, 30000, kRightButton);
  }
  // A left press closes the frame, which stores, and clears the selection.
  void closeWindow() { click(left, 30000, 30000); }

  // The one row the frame should leave: a centre action whose other fields are fixed, so each case
  // compares only the action text.
  std::vector<Aktion> centre(const std::string& action) { return {{"Flug", 0, {0, 0, 0, 0}, action}}; }
};

// Each case picks a kind with selectOption1, whose index becomes the first field of the text,
// drives that kind's controls, and checks the comma-separated text stored on close.
TEST_F(ActionFrame, StoresTheTextOfEveryKindAndSetting) {
  const struct {
    const char* name;
    std::function<void(ZoneEditor&)> edit;
    const char* text;
  } cases[] = {
      {"Sperrfeld", [](ZoneEditor& e) { e.selectOption1(4); }, "4"},
      {"Taste nie gewählt", [](ZoneEditor& e) { e.selectOption1(2); }, "2,0,13,0,0"},
      {"Taste A mit Wiederholung",
       [](ZoneEditor& e) {
         e.selectOption1(2);
         e.txtTaste_KeyDown(65);
         e.selectOptEig(1);
         e.typeTxtZeit(0, "200");
         e.setCheck1(1);
         e.typeTxtZeit(1, "50");
       },
       "2,1,65,200,1,50"},
      {"Taste A ohne Wiederholung",
       [](ZoneEditor& e) {
         e.selectOption1(2);
         e.txtTaste_KeyDown(65);
         e.selectOptEig(1);
         e.typeTxtZeit(0, "200");
         // With Check1 left off, the typed 50 is not stored and the last two fields are "0,0".
         e.typeTxtZeit(1, "50");
       },
       "2,1,65,200,0,0"},
      {"Taste A real",
       [](ZoneEditor& e) {
         e.selectOption1(2);
         e.txtTaste_KeyDown(65);
         // With optEig left at 0, the typed times and the check are ignored, and the text has only
         // five fields.
         e.typeTxtZeit(0, "200");
         e.setCheck1(1);
         e.typeTxtZeit(1, "");
       },
       "2,0,65,0,0"},
      {"Tab per Doppelklick",
       [](ZoneEditor& e) {
         e.selectOption1(2);
         // A click turns the box to "Tab", and the following double-click takes code 9.
         e.txtTaste_Click();
         e.txtTaste_DblClick();
       },
       "2,0,9,0,0"},
      {"Rechte Maustaste",
       [](ZoneEditor& e) {
         e.selectOption1(1);
         e.selectOptMaus(1);
       },
       "1,1"},
      // The wheel step box starts at one notch.
      {"Scrollrad Plus ohne Eingabe",
       [](ZoneEditor& e) {
         e.selectOption1(1);
         e.selectOptMaus(3);
       },
       "1,3,120"},
      {"Scrollrad Minus",
       [](ZoneEditor& e) {
         e.selectOption1(1);
         // The plus box's 8 does not reach a minus action; only the minus box's 3 is stored.
         e.typeTxtScrollPlus("8");
         e.selectOptMaus(4);
         e.typeTxtScrollMinus("3");
       },
       "1,4,3"},
      {"Mausbewegung oben",
       [](ZoneEditor& e) {
         e.selectOption1(0);
         e.selectOption2(2);
         // txtSchritt[1] is stored before txtSchritt[0], so 20 and 5 give "0,2,5,20".
         e.typeTxtSchritt(0, "20");
         e.typeTxtSchritt(1, "5");
       },
       "0,2,5,20"},
      // Only digits reach a box: a comma can add no field.
      {"Geschwindigkeit mit Komma",
       [](ZoneEditor& e) {
         e.selectOption1(0);
         // "1,5" becomes 15 in the box, and the other step box keeps its starting 1.
         e.typeTxtSchritt(0, "1,5");
       },
       "0,0,1,15"},
      {"Im Feld binden",
       [](ZoneEditor& e) {
         e.selectOption1(5);
         e.selectOption3(1);
       },
       "5,1"},
      {"Egoshooter",
       [](ZoneEditor& e) {
         e.selectOption1(5);
         e.selectOption3(2);
         // The slider values go into the text in index order.
         e.setHScroll1(0, 120);
         e.setHScroll1(1, 80);
       },
       "5,2,120,80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Unloading and emptying the table each round starts every case from a fresh frame, so box
    // values typed by an earlier case cannot leak into the text.
    left.Unload();
    db().execute("DELETE FROM tblStickAktion");
    open(left);
    openCentre();
    ASSERT_TRUE(left.c.fraAktion.visible);
    c.edit(left);
    closeWindow();
    EXPECT_FALSE(left.c.fraAktion.visible);
    // Exactly one row is stored, and Drawing holds exactly one entry for it.
    EXPECT_EQ(actions(kLeftStick), centre(c.text));
    EXPECT_EQ(left.c.Drawing.size(), 1u);
  }
  // No case may raise a dialog, because every text here is valid.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ActionFrame, AZoneWithoutActionOpensAsEmptyFieldAndStaysWithoutARow) {
  // The main window is shown first so the test can see that opening the frame hides it.
  mainWindow.Show();
  click(left, 10000, 50000);
  click(left, 10000, 50000, kRightButton);
  EXPECT_FALSE(mainWindow.visible());
  // A zone with no action opens on kind 3, with only Frame1[3] among these frames visible.
  EXPECT_TRUE(left.c.Option1[3].value);
  EXPECT_TRUE(left.c.Frame1[3].visible);
  EXPECT_FALSE(left.c.Frame1[0].visible || left.c.Frame1[2].visible);
  // "Egoshooter" is for the centre field only.
  EXPECT_FALSE(left.c.Option3[2].visible);
  // Closing with kind 3 still chosen writes no row and draws nothing.
  click(left, 10000, 50000);
  EXPECT_TRUE(actions(kLeftStick).empty());
  EXPECT_TRUE(left.c.Drawing.empty());
  openCentre();
  EXPECT_TRUE(left.c.Option3[2].visible);
  EXPECT_EQ(right.stick().egoshooter, std::string("Ego Shooter"));
}

TEST_F(ActionFrame, FramePlacementFollowsThePointer) {
  // At x 60000 the frame sits flush with the right edge, and at y 50000 it opens above the
  // pointer. At (5000, 5000) it sits flush left and hangs down from the pointer.
  click(left, 60000, 50000);
  click(left, 60000, 50000, kRightButton);
  EXPECT_DOUBLE_EQ(left.c.fraAktion.left, 65535 - left.actionWidth());
  EXPECT_DOUBLE_EQ(left.c.fraAktion.top, 50000 - left.actionHeight());
  // This left press closes the first frame, so the next press selects a new field.
  click(left, 60000, 50000);
  click(left, 5000, 5000);
  click(left, 5000, 5000, kRightButton);
  EXPECT_EQ(left.c.fraAktion.left, 0);
  EXPECT_EQ(left.c.fraAktion.top, 5000);
}

// Between the edge strips the frame is centred on the pointer, but never reaches past the
// square: its texts stay whole.
TEST_F(ActionFrame, AFrameCentredNearAnEdgeStaysWholeOnTheSquare) {
  // Unless half the frame width exceeds 12000 on the left and 65535 - 55000 = 10535 on the right,
  // no centred position could pass an edge, and the clamp cases would test nothing.
  const double width = left.actionWidth();
  ASSERT_GT(width / 2, 12000) << "a frame this narrow never reaches past the left edge";
  ASSERT_GT(width / 2, 65535 - 55000) << "nor past the right edge";
  // At x = width/2 + 1 the centred left is 1, and at 30000 it is 30000 - width/2. At 52000 and
  // 54999 the centred frame would pass 65535, so it is pushed back to 65535 - width. The top stays
  // at the pointer's 20000 throughout.
  const struct {
    double x;
    double left;
  } cases[] = {
      {13000, 0},
      {width / 2 + 1, 1},
      {30000, 30000 - width / 2},
      {65535 - width / 2 - 1, 65535 - width - 1},
      {52000, 65535 - width},
      {54999, 65535 - width},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    click(left, c.x, 20000);
    click(left, c.x, 20000, kRightButton);
    ASSERT_TRUE(left.c.fraAktion.visible);
    EXPECT_DOUBLE_EQ(left.c.fraAktion.left, c.left);
    EXPECT_DOUBLE_EQ(left.c.fraAktion.top, 20000);
    // Closing each frame makes the next case's first press select its field again.
    click(left, c.x, 20000);
  }
}

// Each stored text is opened, its controls are checked, and closing without edits must write the
// same text back.
TEST_F(ActionFrame, OpensStoredActionsAndStoresThemAgainUnchanged) {
  // The key table's name for code 65 forms the tail of the expected key caption.
  const std::string name = *store::KeyCodeNachschlagen(state.DatenbankPfad, 0, "65");
  const struct {
    const char* text;
    std::function<void(const ZoneEditorControls&)> check;
  } cases[] = {
      {"0,2,5,20",
       [](const ZoneEditorControls& c) {
         EXPECT_TRUE(c.Option1[0].value && c.Option2[2].value);
         EXPECT_EQ(c.txtSchritt[0].text, "20");
         EXPECT_EQ(c.txtSchritt[1].text, "5");
       }},
      {"1,3,7",
       [](const ZoneEditorControls& c) {
         EXPECT_TRUE(c.optMaus[3].value);
         EXPECT_EQ(c.txtScrollPlus.text, "7");
       }},
      {"2,1,65,200,1,50",
       [&](const ZoneEditorControls& c) {
         EXPECT_TRUE(c.Option1[2].value && c.optEig[1].value);
         EXPECT_EQ(c.Frame1[2].caption, "Taste: 65 - " + name);
         EXPECT_EQ(c.txtZeit[0].text, "200");
         EXPECT_EQ(c.txtZeit[1].text, "50");
         EXPECT_TRUE(c.Check1.value == 1 && c.txtZeit[1].enabled);
       }},
      // Right after a zone that repeats: the repeat box goes off.
      {"2,1,65,200,0,0",
       [](const ZoneEditorControls& c) {
         // The fifth field 0 clears Check1, which disables txtZeit[1], while mode 1 keeps
         // txtZeit[0] enabled.
         EXPECT_EQ(c.Check1.value, 0);
         EXPECT_FALSE(c.txtZeit[1].enabled);
         EXPECT_TRUE(c.txtZeit[0].enabled);
       }},
      {"2,0,66,0,0",
       [](const ZoneEditorControls& c) {
         // In mode 0 the timing box and the check are disabled.
         EXPECT_TRUE(c.optEig[0].value);
         EXPECT_FALSE(c.txtZeit[0].enabled || c.Check1.enabled);
       }},
      {"5,2,120,80",
       [](const ZoneEditorControls& c) {
         // Binding mode 2 enables the sliders and shows their Text1 boxes, which mirror the slider
         // values.
         EXPECT_TRUE(c.Option3[2].value && c.HScroll1[0].enabled && c.Text1[0].visible);
         EXPECT_EQ(c.HScroll1[0].value, 120);
         EXPECT_EQ(c.Text1[1].text, "80");
       }},
      // The sensitivities stay from the zone before.
      {"5,0",
       [](const ZoneEditorControls& c) {
         EXPECT_TRUE(c.Option3[0].value);
         EXPECT_FALSE(c.HScroll1[0].enabled || c.Text1[0].visible);
         // HScroll1[0] still reads 120 from the case before, because "5,0" carries no slider
         // values.
         EXPECT_EQ(c.HScroll1[0].value, 120);
       }},
      {"4", [](const ZoneEditorControls& c) { EXPECT_TRUE(c.Option1[4].value && c.Frame1[4].visible); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Unlike the first test, the window is not unloaded between cases, which lets later cases see
    // what earlier ones set.
    db().execute("DELETE FROM tblStickAktion");
    addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 0}, c.text});
    openCentre();
    c.check(left.c);
    closeWindow();
    EXPECT_EQ(actions(kLeftStick), centre(c.text));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// Texts the frame never writes open with the nearest valid setting.
TEST_F(ActionFrame, StoredTextsOutOfRangeOpenWithTheNearestValidSetting) {
  // A mode past its top falls to the top: "0,7" becomes "0,3", and "1,9" becomes "1,4" with the
  // starting wheel step 120. A mode of -1 rises to 0. An unreadable step takes the starting 1, and
  // -20 becomes 0. 99999 caps at 32767, and binding values are held to 1..3000. Key code 999
  // becomes 13, and kind 7 becomes 5 with mode 0.
  const struct {
    const char* saved;
    const char* resaved;
  } cases[] = {
      {"0,7,5,20", "0,3,5,20"},         {"0,-1,5,20", "0,0,5,20"},   {"0,1,abc,-20", "0,1,1,0"},
      {"1,9", "1,4,120"},                 {"1,3,99999", "1,3,32767"},  {"2,4,65,100,1,20", "2,1,65,100,1,20"},
      {"2,0,999,0,0", "2,0,13,0,0"},    {"5,2,5000,-3", "5,2,3000,1"}, {"5,9", "5,2,1,1"},
      {"7,1", "5,0"},                   {"x", "0,0,1,1"},            {"0", "0,0,1,1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Unloading keeps one case's leftover box values out of the next case's resaved text.
    left.Unload();
    db().execute("DELETE FROM tblStickAktion");
    open(left);
    addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 0}, c.saved});
    openCentre();
    closeWindow();
    EXPECT_EQ(actions(kLeftStick), centre(c.resaved));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ActionFrame, ABoxWithoutANumberKeepsTheOldActionAndSaysWhy) {
  addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 0}, "4"});
  openCentre();
  left.selectOption1(0);
  // Typing is filtered to digits, so "abc" leaves the box empty rather than holding text.
  left.typeTxtSchritt(1, "abc");
  EXPECT_EQ(left.c.txtSchritt[1].text, "");
  left.typeTxtSchritt(0, "12a3");
  EXPECT_EQ(left.c.txtSchritt[0].text, "123");
  // The empty box blocks the store: a single message names the box, and the zone keeps "4".
  closeWindow();
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                 "Im Feld \"Schrittlänge\" steht keine Zahl. Die Aktion der Zone bleibt, wie sie war."});
  EXPECT_EQ(actions(kLeftStick), centre("4"));

  // The frame reopens on the stored "4", so kind 0 is chosen again. Step box 0 still holds the 123
  // typed before, as the final text shows.
  openCentre();
  left.selectOption1(0);
  left.typeTxtSchritt(1, "99999999999999999999");
  EXPECT_EQ(left.c.txtSchritt[1].text, "32767");
  closeWindow();
  EXPECT_EQ(actions(kLeftStick), centre("0,0,32767,123"));
}

TEST_F(ActionFrame, KeyCaptureTakesEveryKeyAndTabByDoubleClick) {
  openCentre();
  left.selectOption1(2);
  // With no key captured yet, the caption shows code 13.
  EXPECT_EQ(left.c.Frame1[2].caption, "Taste: 13 - Enter");
  EXPECT_EQ(left.focusedControl(), &left.c.txtTaste) << "choosing the key kind puts the focus into the key box";
  left.selectOptEig(1);
  EXPECT_EQ(left.focusedControl(), &left.c.txtTaste);
  // Any code is taken, even 16, and while the box has focus it shows the code.
  left.txtTaste_KeyDown(16);
  EXPECT_EQ(left.c.txtTaste.text, "16");
  EXPECT_EQ(left.c.Frame1[2].caption,
            "Taste: 16 - " + *store::KeyCodeNachschlagen(state.DatenbankPfad, 0, "16"));
  // Losing focus brings back the prompt. A double-click on the prompt changes nothing; only a
  // click first, then a double-click, takes Tab as code 9.
  left.txtTaste_LostFocus();
  EXPECT_EQ(left.c.txtTaste.text, "Hier Klicken");
  left.txtTaste_DblClick();
  EXPECT_EQ(left.c.txtTaste.text, "Hier Klicken");
  left.txtTaste_Click();
  EXPECT_EQ(left.c.txtTaste.text, "Tab");
  left.txtTaste_DblClick();
  EXPECT_EQ(left.c.txtTaste.text, "9");
  EXPECT_EQ(left.c.Frame1[2].caption,
            "Taste: 9 - " + *store::KeyCodeNachschlagen(state.DatenbankPfad, 0, "9"));
  // A code the key table does not know shows without a name.
  left.txtTaste_KeyDown(255);
  EXPECT_EQ(left.c.Frame1[2].caption, "Taste: 255 - ");
  // Switching the kind away and back keeps the key and the boxes but resets the mode.
  left.selectOption1(0);
  left.selectOption1(2);
  EXPECT_TRUE(left.c.optEig[0].value);
  EXPECT_EQ(left.c.Frame1[2].caption, "Taste: 255 - ");
}

TEST_F(ActionFrame, ARightPressReloadsTheFrameAndALayerSwitchStoresIntoTheLayerItWasOpenedFor) {
  addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 0}, "1,2"});
  openCentre();
  left.selectOption1(4);
  // A right press while the frame is open reloads it from the stored "1,2", dropping the unsaved
  // kind 4.
  click(left, 30000, 30000, kRightButton);
  EXPECT_TRUE(left.c.optMaus[2].value && left.c.Option1[1].value);

  left.selectOption1(4);
  // Switching layers closes the frame and stores the pending kind 4 into the layer it was opened
  // on, while aktUmschalt() moves to 1.
  left.selectUschalt(1);
  EXPECT_FALSE(left.c.fraAktion.visible);
  EXPECT_EQ(left.aktUmschalt(), 1);
  EXPECT_EQ(actions(kLeftStick), centre("4"));
}

TEST_F(ActionFrame, AnActionThatCannotBeReadOpensNoFrame) {
  addAction(kLeftStick, {"Flug", 0, {0, 0, 0, 0}, "1,2"});
  click(left, 30000, 30000);
  const std::string path = state.DatenbankPfad;
  // Pointing DatenbankPfad at a file that does not exist makes reading the action fail, so the
  // frame stays shut and one dialog is shown.
  state.DatenbankPfad = (dir / "weg.qmb").string();
  click(left, 30000, 30000, kRightButton);
  EXPECT_FALSE(left.c.fraAktion.visible);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  // The path is restored before closing so the last check reads the real database, where the
  // failed open left "1,2" untouched.
  state.DatenbankPfad = path;
  closeWindow();
  EXPECT_EQ(actions(kLeftStick), centre("1,2"));
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
