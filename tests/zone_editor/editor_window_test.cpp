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
using store::kLinkerStick;
using store::kRechterStick;

TEST_F(EditorWindow, LoadReadsTheSchemeAndShowsLayerZeroAndUnloadGivesTheMainWindowBack) {
  hauptfenster.Hide();
  oeffnen(links);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Es wird ein neues Schema erstellen!"});
  EXPECT_EQ(links.c.Caption, "Flug");
  EXPECT_EQ(state.OffenerStickEditor, 1);
  EXPECT_EQ(state.StickFensterName, "frmJust");
  EXPECT_EQ(links.aktUmschalt(), 0);
  EXPECT_TRUE(links.c.Uschalt[0].value);
  EXPECT_EQ(links.linien()[1][1], (std::array<std::int32_t, 4>{27072, 38399, 25941, 39679}));
  // Line 1 of every direction is placed with its arrow outside it; the others are hidden.
  EXPECT_TRUE(links.c.LLinks[0].visible && links.c.LPfeil[0].visible);
  EXPECT_EQ(links.c.LLinks[0].x1, 27072);
  EXPECT_EQ(links.c.LPfeil[0].left, 27072 - 1050);
  EXPECT_EQ(links.c.UPfeil[0].top, 39679 + 200);
  for (int d = 0; d < 4; ++d)
    for (std::size_t i = 1; i <= 20; ++i) EXPECT_FALSE(links.c.linien(d)[i].visible || links.c.pfeile(d)[i].visible);
  EXPECT_EQ(links.c.Punkt.left, 32764.5);
  EXPECT_EQ(links.c.Punkt.top, 32764.5);
  EXPECT_FALSE(links.c.RechteckB.visible);

  links.Unload();
  EXPECT_EQ(state.OffenerStickEditor, 0);
  EXPECT_TRUE(hauptfenster.visible());
  EXPECT_EQ(clock.runningTimers(), 0u);
}

TEST_F(EditorWindow, APreviewShowsASchemeWithoutLineRowsOnTheDefaultLinesAndWritesNone) {
  rechts.LoadVorschau("Flug");
  EXPECT_TRUE(rechts.loaded());
  EXPECT_EQ(rechts.linien()[2][1], store::StandardMittelzone);
  EXPECT_EQ(rechts.c.LLinks[0].x1, 27072);
  rechts.selectUschalt(2);
  EXPECT_EQ(gespeichert(kRechterStick, 0, 1, 0), -1);
  EXPECT_TRUE(dialogs.shown.empty());

  // Only that load was a look: the next one makes the rows as always.
  rechts.Unload();
  oeffnen(rechts);
  EXPECT_EQ(gespeichert(kRechterStick, 0, 1, 0), 27072);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Es wird ein neues Schema erstellen!"});
}

TEST_F(EditorWindow, TheDotFollowsTheStickEvenHiddenAndAReopenedEditorPlacesTheLiveHighlightAgain) {
  pad.state.dwXpos = 1000;  // lx
  pad.state.dwYpos = 2000;  // ly
  pad.state.dwZpos = 60000;  // rx
  pad.state.dwRpos = 50000;  // ry
  oeffnen(links);
  oeffnen(rechts, "Auto");
  clock.advance(5);
  EXPECT_EQ(links.c.Punkt.left, 1000);
  EXPECT_EQ(links.c.Punkt.top, 2000);
  EXPECT_EQ(rechts.c.Punkt.left, 60000);
  EXPECT_EQ(rechts.c.Punkt.top, 50000);
  // The outermost upper left zone, and the outermost lower right one.
  const Rechteckform obenLinks{0, 0, 27072, 25941, true};
  EXPECT_EQ(std::tie(links.c.RechteckC.left, links.c.RechteckC.top, links.c.RechteckC.width, links.c.RechteckC.height),
            std::tie(obenLinks.left, obenLinks.top, obenLinks.width, obenLinks.height));
  EXPECT_EQ(rechts.c.RechteckC.left, 38399);
  EXPECT_EQ(rechts.c.RechteckC.height, 66000 - 39679);

  links.Hide();
  links.setEnabled(false);
  pad.state.dwXpos = 3000;
  clock.advance(5);
  EXPECT_EQ(links.c.Punkt.left, 3000);

  // Closed and opened again over the same zone, whose left and top are 0.
  links.Unload();
  oeffnen(links);
  EXPECT_EQ(links.c.RechteckC.width, 0);
  clock.advance(5);
  EXPECT_EQ(links.c.RechteckC.width, 27072);
  EXPECT_EQ(links.c.RechteckC.height, 25941);
}

TEST_F(EditorWindow, PicturesOfTheLayerElseTheDefaultPictureMatchedWithoutCase) {
  const std::string ordner = state.BilderPfad;
  pictures.files[ordner + "joy2.bmp"] = bild(1);
  pictures.files[ordner + "Flug1L.BMP"] = bild(2);
  pictures.files[ordner + "FLUG2r.bmp"] = bild(3);
  pictures.files[ordner + "a..b0L.bmp"] = bild(4);
  pictures.files[ordner + "Auto0L.bmp"] = bild(5);

  oeffnen(links);
  EXPECT_EQ(links.c.Picture.width, 1);
  links.selectUschalt(1);
  EXPECT_EQ(links.c.Picture.width, 2);
  links.selectUschalt(2);
  EXPECT_EQ(links.c.Picture.width, 1);
  links.selectUschalt(0);
  EXPECT_EQ(links.c.Picture.width, 1);

  oeffnen(rechts);
  rechts.selectUschalt(2);
  EXPECT_EQ(rechts.c.Picture.width, 3);

  // A scheme name that could leave the picture folder names no picture.
  links.Unload();
  oeffnen(links, "a..b");
  EXPECT_EQ(links.c.Picture.width, 1);

  // Without any picture the editor keeps what it showed, and shows nothing after a load.
  pictures.files.clear();
  links.selectUschalt(1);
  EXPECT_EQ(links.c.Picture.width, 1);
  links.Unload();
  oeffnen(links);
  EXPECT_TRUE(links.c.Picture.empty());
}

TEST_F(EditorWindow, LayerSwitchShowsTheLayersLinesClearsTheSelectionAndMirrorsTheMask) {
  oeffnen(links);
  linieSetzen("tblStick", 2, "Oben2", 20000);
  linieSetzen("tblStick", 20, "Links", 2);
  links.Unload();
  oeffnen(links);
  klick(links, 30000, 30000);
  ASSERT_TRUE(links.c.RechteckB.visible);

  links.selectUschalt(1);
  EXPECT_EQ(links.aktUmschalt(), 1);
  EXPECT_FALSE(links.c.RechteckB.visible);
  EXPECT_TRUE(links.c.LOben[1].visible);
  EXPECT_EQ(links.c.LOben[1].y1, 20000);
  EXPECT_EQ(links.c.OPfeil[1].top, 20000 - 1500);
  EXPECT_EQ(links.c.Check2.value, 1);
  links.selectUschalt(0);
  EXPECT_FALSE(links.c.LOben[1].visible);
  EXPECT_EQ(links.c.Check2.value, 0);
  // The mask is only mirrored; the next store writes it back unchanged.
  links.Command1_Click(1);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 20, 0), 2);
}

TEST_F(EditorWindow, PanelsSlideOutOnAMoveAndCollapseTwoSecondsAfterTheLast) {
  oeffnen(links);
  links.Umschalten_MouseMove();
  links.Schaltflaeche_MouseMove();
  clock.advance(25 * 10);
  EXPECT_EQ(links.c.Umschalten.height, 6670);
  EXPECT_EQ(links.c.Umschalten.top, 63828 - 5670);
  clock.advance(25 * 2);
  EXPECT_EQ(links.c.Schaltflaeche.height, 7704);
  // Open: one more tick ends the slide and starts the wait.
  links.Umschalten_MouseMove();
  clock.advance(1990);
  EXPECT_EQ(links.c.Umschalten.height, 6670);
  clock.advance(100);
  EXPECT_EQ(links.c.Umschalten.height, 1000);
  EXPECT_EQ(links.c.Umschalten.top, 63828);
  clock.advance(2000);
  EXPECT_EQ(links.c.Schaltflaeche.height, 900);
  EXPECT_EQ(links.c.Schaltflaeche.top, 63828);

  // A click into the square docks and locks both; a locked panel stays docked.
  links.Umschalten_MouseMove();
  clock.advance(50);
  klick(links, 30000, 30000);
  EXPECT_FALSE(links.c.Umschalten.enabled);
  EXPECT_EQ(links.c.Umschalten.height, 1000);
  links.Umschalten_MouseMove();
  clock.advance(500);
  EXPECT_EQ(links.c.Umschalten.height, 1000);
  klick(links, 30000, 30000);
  EXPECT_TRUE(links.c.Umschalten.enabled && links.c.Schaltflaeche.enabled);
}

TEST_F(EditorWindow, TestRunsTheEditorsSchemeAndEndClosesRunAndEditor) {
  store::ZuordnungLaden(store, "Flug");
  store::ZuordnungSpeichern(store, "Flug", "1/0-1-2-0(65,,)");
  store::ZuordnungLaden(store, "Auto");
  store::ZuordnungSpeichern(store, "Auto", "1/0-1-2-0(66,,)");
  oeffnen(links);
  // The main window names another scheme meanwhile, its record loaded.
  state.AktuellesSchema = "Auto";
  links.Command1_Click(1);
  EXPECT_FALSE(hauptfenster.visible());
  links.Command1_Click(1);
  EXPECT_TRUE(engine.runWindow.loaded());
  EXPECT_TRUE(engine.runWindow.visible());
  // The whole run is the editor's scheme's, its throttle too.
  EXPECT_EQ(engine.runWindow.schema(), "Flug");
  EXPECT_EQ(state.SchubreglerText, "1/0-1-2-0(65,,)");
  // The run's stop leaves the main window hidden while the editor is open.
  engine.runWindow.Unload();
  EXPECT_FALSE(hauptfenster.visible());
  links.Command1_Click(1);
  links.Command1_Click(0);
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_FALSE(links.loaded());
  EXPECT_TRUE(hauptfenster.visible());
}

TEST_F(EditorWindow, HintergrundOpensThePictureWindowForThisEditorAndHidesIt) {
  oeffnen(rechts, "Auto");
  state.AktuellesSchema = "Flug";
  rechts.Command1_Click(2);
  // The window gets the editor, and with it the editor's scheme, not the one named meanwhile.
  EXPECT_EQ(hintergrund.geoeffnetVon, std::vector<ZoneEditor*>{&rechts});
  EXPECT_EQ(hintergrund.geoeffnetVon.front()->schema(), "Auto");
  EXPECT_FALSE(rechts.visible());
  EXPECT_FALSE(rechts.enabled());

  // Without the window the command changes nothing else.
  ZoneEditor ohne{store, kLinkerStick, engine.sampling, engine.runWindow, hauptfenster, clock.makeHost(), pictures,
                  nullptr};
  oeffnen(ohne);
  ohne.Command1_Click(2);
  EXPECT_TRUE(ohne.visible());
  EXPECT_TRUE(ohne.enabled());
}

TEST_F(EditorWindow, BothEditorsKeepTheirOwnSchemeAndStickWhateverTheOthersSet) {
  oeffnen(links, "Flug");
  oeffnen(rechts, "Auto");
  dialogs.shown.clear();
  // Another window names another scheme and stick meanwhile.
  state.AktuellesSchema = "Anders";
  state.StickFensterName = "frmJustr";

  links.Pfeil_MouseDown(Links, kLinkeTaste);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 2, Links, "Flug"), 26072);
  EXPECT_EQ(gespeichert(kRechterStick, 0, 2, Links, "Auto"), 0);
  rechts.Pfeil_MouseDown(Unten, kLinkeTaste);
  EXPECT_EQ(gespeichert(kRechterStick, 0, 2, Unten, "Auto"), 40679);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 2, Unten, "Flug"), 0);

  for (ZoneEditor* e : {&links, &rechts}) {
    state.AktuellesSchema = "Anders";
    state.StickFensterName = e == &links ? "frmJustr" : "frmJust";
    klick(*e, 30000, 30000);
    klick(*e, 30000, 30000, kRechteTaste);
    e->selectOption1(4);
    klick(*e, 30000, 30000);
  }
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {0, 0, 0, 0}, "4"}}));
  EXPECT_EQ(aktionen(kRechterStick), (std::vector<Aktion>{{"Auto", 0, {0, 0, 0, 0}, "4"}}));
  EXPECT_EQ(links.c.Zeichnung.size(), 1u);
  EXPECT_EQ(rechts.c.Zeichnung.size(), 1u);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(links.c.Caption, "Flug");
  EXPECT_EQ(rechts.c.Caption, "Auto");
}

// A scheme deleted in the main window while its editor is open gets nothing back through the
// editor, so a new scheme of its name starts as new schemes do: a line, a zone's action and a
// test run each say so and write nothing.
TEST_F(EditorWindow, AnEditorWhoseSchemeWasDeletedSaysSoAndWritesNothing) {
  oeffnen(links);
  ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, "Flug"}));
  dialogs.shown.clear();

  links.Pfeil_MouseDown(Links, kLinkeTaste);
  EXPECT_EQ(links.linien()[0][2][Links], 0);
  EXPECT_FALSE(links.c.LLinks[1].visible);
  klick(links, 30000, 30000);
  klick(links, 30000, 30000, kRechteTaste);
  links.selectOption1(4);
  klick(links, 30000, 30000);
  links.Command1_Click(1);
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
  oeffnen(links);
  linieSetzen("tblStick", 20, "Links", 4);
  links.Unload();
  oeffnen(links);
  // A run of another scheme has put its mask where the run reads it.
  state.StickAusLinks = 1;
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 20, 0), 4);
  EXPECT_EQ(state.StickAusLinks, 1);
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
