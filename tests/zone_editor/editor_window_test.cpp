// The zone editor's window: load and unload, the background picture, the layer switch,
// the live position, the sliding panels, the commands, and two editors open at once.

#include <gtest/gtest.h>

#include <filesystem>

#include "store/axis_file.h"
#include "store/scheme_db.h"
#include "store/zone_actions.h"
#include "tests/zone_editor/editor_fixture.h"
#include "zone_editor/colours.h"

namespace tolvani::zone_editor::testing {
namespace {

using EditorWindow = EditorFixture;
using store::kLeftStick;
using store::kRightStick;

TEST_F(EditorWindow, LoadReadsTheSchemeAndShowsLayerZeroAndUnloadGivesTheMainWindowBack) {
  mainWindow.Hide();
  open(left);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Es wird ein neues Schema erstellen!"});
  EXPECT_EQ(left.c.Caption, "Flug");
  EXPECT_EQ(state.OffenerStickEditor, 1);
  EXPECT_EQ(state.StickFensterName, "frmJust");
  EXPECT_EQ(left.aktUmschalt(), 0);
  EXPECT_TRUE(left.c.Uschalt[0].value);
  EXPECT_EQ(left.lines()[1][1], (std::array<std::int32_t, 4>{27072, 38399, 25941, 39679}));
  // Line 1 of every direction is placed with its arrow outside it; the others are hidden.
  EXPECT_TRUE(left.c.LLinks[0].visible && left.c.LPfeil[0].visible);
  EXPECT_EQ(left.c.LLinks[0].x1, 27072);
  EXPECT_EQ(left.c.LPfeil[0].left, 27072 - 1050);
  EXPECT_EQ(left.c.UPfeil[0].top, 39679 + 200);
  for (int d = 0; d < 4; ++d)
    for (std::size_t i = 1; i <= 20; ++i) EXPECT_FALSE(left.c.lines(d)[i].visible || left.c.arrows(d)[i].visible);
  EXPECT_EQ(left.c.Punkt.left, 32764.5);
  EXPECT_EQ(left.c.Punkt.top, 32764.5);
  EXPECT_FALSE(left.c.RechteckB.visible);

  left.Unload();
  EXPECT_EQ(state.OffenerStickEditor, 0);
  EXPECT_TRUE(mainWindow.visible());
  EXPECT_EQ(clock.runningTimers(), 0u);
}

TEST_F(EditorWindow, APreviewShowsASchemeWithoutLineRowsOnTheDefaultLinesAndWritesNone) {
  right.loadPreview("Flug");
  EXPECT_TRUE(right.loaded());
  EXPECT_EQ(right.lines()[2][1], store::StandardMittelzone);
  EXPECT_EQ(right.c.LLinks[0].x1, 27072);
  right.selectUschalt(2);
  EXPECT_EQ(saved(kRightStick, 0, 1, 0), -1);
  EXPECT_TRUE(dialogs.shown.empty());

  // Only that load was a look: the next one makes the rows as always.
  right.Unload();
  open(right);
  EXPECT_EQ(saved(kRightStick, 0, 1, 0), 27072);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Es wird ein neues Schema erstellen!"});
}

TEST_F(EditorWindow, TheDotFollowsTheStickEvenHiddenAndAReopenedEditorPlacesTheLiveHighlightAgain) {
  pad.state.dwXpos = 1000;  // lx
  pad.state.dwYpos = 2000;  // ly
  pad.state.dwZpos = 60000;  // rx
  pad.state.dwRpos = 50000;  // ry
  open(left);
  open(right, "Auto");
  clock.advance(5);
  EXPECT_EQ(left.c.Punkt.left, 1000);
  EXPECT_EQ(left.c.Punkt.top, 2000);
  EXPECT_EQ(right.c.Punkt.left, 60000);
  EXPECT_EQ(right.c.Punkt.top, 50000);
  // The outermost upper left zone, and the outermost lower right one.
  const RectShape topLeft{0, 0, 27072, 25941, true};
  EXPECT_EQ(std::tie(left.c.RechteckC.left, left.c.RechteckC.top, left.c.RechteckC.width, left.c.RechteckC.height),
            std::tie(topLeft.left, topLeft.top, topLeft.width, topLeft.height));
  EXPECT_EQ(right.c.RechteckC.left, 38399);
  EXPECT_EQ(right.c.RechteckC.height, 66000 - 39679);

  left.Hide();
  left.setEnabled(false);
  pad.state.dwXpos = 3000;
  clock.advance(5);
  EXPECT_EQ(left.c.Punkt.left, 3000);

  // Closed and opened again over the same zone, whose left and top are 0.
  left.Unload();
  open(left);
  EXPECT_EQ(left.c.RechteckC.width, 0);
  clock.advance(5);
  EXPECT_EQ(left.c.RechteckC.width, 27072);
  EXPECT_EQ(left.c.RechteckC.height, 25941);
}

TEST_F(EditorWindow, PicturesOfTheLayerElseTheDefaultPictureMatchedWithoutCase) {
  const std::string folder = state.BilderPfad;
  pictures.files[folder + "joy2.bmp"] = picture(1);
  pictures.files[folder + "Flug1L.BMP"] = picture(2);
  pictures.files[folder + "FLUG2r.bmp"] = picture(3);
  pictures.files[folder + "a..b0L.bmp"] = picture(4);
  pictures.files[folder + "Auto0L.bmp"] = picture(5);

  open(left);
  EXPECT_EQ(left.c.Picture.width, 1);
  left.selectUschalt(1);
  EXPECT_EQ(left.c.Picture.width, 2);
  left.selectUschalt(2);
  EXPECT_EQ(left.c.Picture.width, 1);
  left.selectUschalt(0);
  EXPECT_EQ(left.c.Picture.width, 1);

  open(right);
  right.selectUschalt(2);
  EXPECT_EQ(right.c.Picture.width, 3);

  // A scheme name that could leave the picture folder names no picture.
  left.Unload();
  open(left, "a..b");
  EXPECT_EQ(left.c.Picture.width, 1);

  // Without any picture the editor keeps what it showed, and shows nothing after a load.
  pictures.files.clear();
  left.selectUschalt(1);
  EXPECT_EQ(left.c.Picture.width, 1);
  left.Unload();
  open(left);
  EXPECT_TRUE(left.c.Picture.empty());
}

TEST_F(EditorWindow, LayerSwitchShowsTheLayersLinesClearsTheSelectionAndMirrorsTheMask) {
  open(left);
  setLine("tblStick", 2, "Oben2", 20000);
  setLine("tblStick", 20, "Links", 2);
  left.Unload();
  open(left);
  click(left, 30000, 30000);
  ASSERT_TRUE(left.c.RechteckB.visible);

  left.selectUschalt(1);
  EXPECT_EQ(left.aktUmschalt(), 1);
  EXPECT_FALSE(left.c.RechteckB.visible);
  EXPECT_TRUE(left.c.LOben[1].visible);
  EXPECT_EQ(left.c.LOben[1].y1, 20000);
  EXPECT_EQ(left.c.OPfeil[1].top, 20000 - 1500);
  EXPECT_EQ(left.c.Check2.value, 1);
  left.selectUschalt(0);
  EXPECT_FALSE(left.c.LOben[1].visible);
  EXPECT_EQ(left.c.Check2.value, 0);
  // The mask is only mirrored; the next store writes it back unchanged.
  left.Command1_Click(1);
  EXPECT_EQ(saved(kLeftStick, 0, 20, 0), 2);
}

TEST_F(EditorWindow, PanelsSlideOutOnAMoveAndCollapseTwoSecondsAfterTheLast) {
  open(left);
  left.ShiftPanel_MouseMove();
  left.ButtonPanel_MouseMove();
  clock.advance(25 * 10);
  EXPECT_EQ(left.c.ShiftPanel.height, 6670);
  EXPECT_EQ(left.c.ShiftPanel.top, 63828 - 5670);
  clock.advance(25 * 2);
  EXPECT_EQ(left.c.ButtonPanel.height, 7704);
  // Open: one more tick ends the slide and starts the wait.
  left.ShiftPanel_MouseMove();
  clock.advance(1990);
  EXPECT_EQ(left.c.ShiftPanel.height, 6670);
  clock.advance(100);
  EXPECT_EQ(left.c.ShiftPanel.height, 1000);
  EXPECT_EQ(left.c.ShiftPanel.top, 63828);
  clock.advance(2000);
  EXPECT_EQ(left.c.ButtonPanel.height, 900);
  EXPECT_EQ(left.c.ButtonPanel.top, 63828);

  // A click into the square docks and locks both; a locked panel stays docked.
  left.ShiftPanel_MouseMove();
  clock.advance(50);
  click(left, 30000, 30000);
  EXPECT_FALSE(left.c.ShiftPanel.enabled);
  EXPECT_EQ(left.c.ShiftPanel.height, 1000);
  left.ShiftPanel_MouseMove();
  clock.advance(500);
  EXPECT_EQ(left.c.ShiftPanel.height, 1000);
  click(left, 30000, 30000);
  EXPECT_TRUE(left.c.ShiftPanel.enabled && left.c.ButtonPanel.enabled);
}

TEST_F(EditorWindow, TestRunsTheEditorsSchemeAndEndClosesRunAndEditor) {
  store::ZuordnungLaden(store, "Flug");
  store::ZuordnungSpeichern(store, "Flug", "1/0-1-2-0(65,,)");
  store::ZuordnungLaden(store, "Auto");
  store::ZuordnungSpeichern(store, "Auto", "1/0-1-2-0(66,,)");
  open(left);
  // The main window names another scheme meanwhile, its record loaded.
  state.AktuellesSchema = "Auto";
  left.Command1_Click(1);
  EXPECT_FALSE(mainWindow.visible());
  left.Command1_Click(1);
  EXPECT_TRUE(engine.runWindow.loaded());
  EXPECT_TRUE(engine.runWindow.visible());
  // The whole run is the editor's scheme's, its throttle too.
  EXPECT_EQ(engine.runWindow.scheme(), "Flug");
  EXPECT_EQ(state.SchubreglerText, "1/0-1-2-0(65,,)");
  // The run's stop leaves the main window hidden while the editor is open.
  engine.runWindow.Unload();
  EXPECT_FALSE(mainWindow.visible());
  left.Command1_Click(1);
  left.Command1_Click(0);
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_FALSE(left.loaded());
  EXPECT_TRUE(mainWindow.visible());
}

TEST_F(EditorWindow, HintergrundOpensThePictureWindowForThisEditorAndHidesIt) {
  open(right, "Auto");
  state.AktuellesSchema = "Flug";
  right.Command1_Click(2);
  // The window gets the editor, and with it the editor's scheme, not the one named meanwhile.
  EXPECT_EQ(background.openedBy, std::vector<ZoneEditor*>{&right});
  EXPECT_EQ(background.openedBy.front()->scheme(), "Auto");
  EXPECT_FALSE(right.visible());
  EXPECT_FALSE(right.enabled());

  // Without the window the command changes nothing else.
  ZoneEditor without{store, kLeftStick, engine.sampling, engine.runWindow, mainWindow, clock.makeHost(), pictures,
                     nullptr};
  open(without);
  without.Command1_Click(2);
  EXPECT_TRUE(without.visible());
  EXPECT_TRUE(without.enabled());
}

TEST_F(EditorWindow, BothEditorsKeepTheirOwnSchemeAndStickWhateverTheOthersSet) {
  open(left, "Flug");
  open(right, "Auto");
  dialogs.shown.clear();
  // Another window names another scheme and stick meanwhile.
  state.AktuellesSchema = "Anders";
  state.StickFensterName = "frmJustr";

  left.Pfeil_MouseDown(Links, kLeftButton);
  EXPECT_EQ(saved(kLeftStick, 0, 2, Links, "Flug"), 26072);
  EXPECT_EQ(saved(kRightStick, 0, 2, Links, "Auto"), 0);
  right.Pfeil_MouseDown(Unten, kLeftButton);
  EXPECT_EQ(saved(kRightStick, 0, 2, Unten, "Auto"), 40679);
  EXPECT_EQ(saved(kLeftStick, 0, 2, Unten, "Flug"), 0);

  for (ZoneEditor* e : {&left, &right}) {
    state.AktuellesSchema = "Anders";
    state.StickFensterName = e == &left ? "frmJustr" : "frmJust";
    click(*e, 30000, 30000);
    click(*e, 30000, 30000, kRightButton);
    e->selectOption1(4);
    click(*e, 30000, 30000);
  }
  EXPECT_EQ(actions(kLeftStick), (std::vector<Aktion>{{"Flug", 0, {0, 0, 0, 0}, "4"}}));
  EXPECT_EQ(actions(kRightStick), (std::vector<Aktion>{{"Auto", 0, {0, 0, 0, 0}, "4"}}));
  EXPECT_EQ(left.c.Drawing.size(), 1u);
  EXPECT_EQ(right.c.Drawing.size(), 1u);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(left.c.Caption, "Flug");
  EXPECT_EQ(right.c.Caption, "Auto");
}

// A scheme deleted in the main window while its editor is open gets nothing back through the
// editor, so a new scheme of its name starts as new schemes do: a line, a zone's action and a
// test run each say so and write nothing.
TEST_F(EditorWindow, AnEditorWhoseSchemeWasDeletedSaysSoAndWritesNothing) {
  open(left);
  ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, "Flug"}));
  dialogs.shown.clear();

  left.Pfeil_MouseDown(Links, kLeftButton);
  EXPECT_EQ(left.lines()[0][2][Links], 0);
  EXPECT_FALSE(left.c.LLinks[1].visible);
  click(left, 30000, 30000);
  click(left, 30000, 30000, kRightButton);
  left.selectOption1(4);
  click(left, 30000, 30000);
  left.Command1_Click(1);
  EXPECT_FALSE(engine.runWindow.loaded());

  const std::string missing = "Das Schema \"Flug\" gibt es nicht.\n";
  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{missing + "Die Linien wurden nicht gespeichert.",
                                                       missing + "Die Aktion des Feldes wurde nicht gespeichert.",
                                                       missing + "Der Testlauf wurde nicht gestartet."}));
  auto d = db();
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR", "tblStickAktion",
                        "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(d.select(t, {{"Schemaname", "Flug"}}).eof()) << t;
  EXPECT_FALSE(std::filesystem::exists(dir / "Gamepad.xml"));
}

TEST_F(EditorWindow, EachEditorKeepsItsOwnLayerOffMaskAwayFromARunOfAnotherScheme) {
  open(left);
  setLine("tblStick", 20, "Links", 4);
  left.Unload();
  open(left);
  // A run of another scheme has put its mask where the run reads it.
  state.StickAusLinks = 1;
  left.Pfeil_MouseDown(Links, kLeftButton);
  EXPECT_EQ(saved(kLeftStick, 0, 20, 0), 4);
  EXPECT_EQ(state.StickAusLinks, 1);
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
