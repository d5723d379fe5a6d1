// Line editing in the zone editor: the arrows add and remove lines, a press picks a line up
// and a further press drops it, re-keying the zone actions of its old position.

#include <gtest/gtest.h>

#include "tests/zone_editor/editor_fixture.h"
#include "zone_editor/colours.h"
#include "zone_editor/line_moves.h"

namespace tolvani::zone_editor::testing {
namespace {

using store::kLinkerStick;

constexpr const char* kKeineNeueLinie = "Es kann keine neu Linie erstellt werden!";
constexpr const char* kMittellinie = "Die Mittellinie kann nicht gelöscht werden!";
constexpr const char* kVerbunden =
    "Diese Linie ist mit Aktionen verbunden. Löschen Sie diese, bevor Sie die Linie entfernen!";

class LineEditing : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    oeffnen(links);
    dialogs.shown.clear();
  }
  std::int32_t linie(int i, int d) const { return links.linien()[0][static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]; }
};

TEST_F(LineEditing, ArrowsAddLinesWithinTheLimitsAndRemoveAllButTheCentreLine) {
  // Links: 27072, 26072, ... down to 1072; one more would lie at 72.
  for (int n = 2; n <= 27; ++n) links.Pfeil_MouseDown(Links, kLinkeTaste);
  EXPECT_EQ(linie(19, Links), 27072 - 18000);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 19, Links), 27072 - 18000);
  EXPECT_TRUE(links.c.LLinks[18].visible && links.c.LPfeil[18].visible);
  EXPECT_FALSE(links.c.LLinks[19].visible);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>(8, kKeineNeueLinie));
  dialogs.shown.clear();

  // Rechts up to 65034, and not beyond.
  for (int n = 0; n < 27; ++n) links.Pfeil_MouseDown(Rechts, kLinkeTaste);
  EXPECT_EQ(linie(19, Rechts), 38399 + 18000);
  links.Pfeil_MouseDown(Rechts, kRechteTaste);
  links.Pfeil_MouseDown(Rechts, kMittlereTaste);
  EXPECT_EQ(linie(18, Rechts), 0);
  EXPECT_EQ(linie(17, Rechts), 38399 + 16000);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 18, Rechts), 0);
  EXPECT_FALSE(links.c.LRechts[17].visible);

  dialogs.shown.clear();
  for (int n = 0; n < 18; ++n) links.Pfeil_MouseDown(Oben, kRechteTaste);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>(18, kMittellinie));
  EXPECT_EQ(linie(1, Oben), 25941);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Oben), 25941);
}

TEST_F(LineEditing, ALineUsedByActionsStaysButItsEmptyFieldsGo) {
  links.Pfeil_MouseDown(Unten, kLinkeTaste);
  links.Pfeil_MouseDown(Unten, kLinkeTaste);
  aktionHinzu(kLinkerStick, {"Flug", 0, {0, 0, 0, 40679}, "3"});
  aktionHinzu(kLinkerStick, {"Flug", 0, {0, 0, 0, 41679}, "3"});
  aktionHinzu(kLinkerStick, {"Flug", 0, {27072, 0, 0, 41679}, "1,0"});
  aktionHinzu(kLinkerStick, {"Flug", 1, {0, 0, 0, 41679}, "4"});

  links.Pfeil_MouseDown(Unten, kRechteTaste);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kVerbunden});
  EXPECT_EQ(linie(3, Unten), 41679);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 3, Unten), 41679);
  // The redraw that follows takes the layer's other empty fields too.
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {27072, 0, 0, 41679}, "1,0"},
                                                         {"Flug", 1, {0, 0, 0, 41679}, "4"}}));

  // Without its other action the line goes, and so do its empty fields.
  db().execute("DELETE FROM tblStickAktion WHERE Aktion = '1,0'");
  links.Pfeil_MouseDown(Unten, kRechteTaste);
  links.Pfeil_MouseDown(Unten, kRechteTaste);
  EXPECT_EQ(linie(2, Unten), 0);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 2, Unten), 0);
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 1, {0, 0, 0, 41679}, "4"}}));
}

TEST_F(LineEditing, ArrowsRestWhileAZoneIsSelectedTheFrameIsOpenOrALineIsPickedUp) {
  klick(links, 30000, 30000);
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  klick(links, 30000, 30000, kRechteTaste);
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  klick(links, 30000, 30000);
  ASSERT_FALSE(links.c.RechteckB.visible || links.c.fraAktion.visible);
  klick(links, 27072, 30000);
  ASSERT_EQ(links.auswahlLinie(Links), 1);
  links.Pfeil_MouseDown(Rechts, kLinkeTaste);
  links.Pfeil_MouseDown(Oben, kRechteTaste);
  EXPECT_EQ(LinienZaehlen(links.linien()[0], Links), 1);
  EXPECT_EQ(LinienZaehlen(links.linien()[0], Rechts), 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LineEditing, PickUpMoveAndDropReKeysTheActionsOfTheOldPosition) {
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  aktionHinzu(kLinkerStick, {"Flug", 0, {26072, 0, 25941, 0}, "1,1"});
  aktionHinzu(kLinkerStick, {"Flug", 0, {26072, 0, 0, 0}, "2,0,65,0,0"});
  aktionHinzu(kLinkerStick, {"Flug", 1, {26072, 0, 0, 0}, "4"});

  // 199 units beside the line picks it up; 200 would not.
  klick(links, 26072 + 200, 30000);
  EXPECT_EQ(links.auswahlLinie(Links), 0);
  EXPECT_TRUE(links.c.RechteckB.visible);
  klick(links, 26072 + 200, 30000);
  klick(links, 26072 + 199, 30000);
  EXPECT_EQ(links.auswahlLinie(Links), 2);
  EXPECT_EQ(links.c.LLinks[1].BorderColor, kRot);
  EXPECT_FALSE(links.c.RechteckB.visible);
  EXPECT_FALSE(links.c.Umschalten.enabled || links.c.Schaltflaeche.enabled);

  // The drag moves the line and stores nothing.
  links.Form_MouseMove(20000.4, 12345);
  EXPECT_EQ(linie(2, Links), 20000);
  EXPECT_EQ(links.c.LLinks[1].x1, 20000);
  EXPECT_EQ(links.c.LPfeil[1].left, 20000 - 1050);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 2, Links), 26072);

  klick(links, 20100, 30000);
  EXPECT_EQ(links.auswahlLinie(Links), 0);
  EXPECT_EQ(links.c.LLinks[1].BorderColor, 0);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 2, Links), 20000);
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {20000, 0, 0, 0}, "2,0,65,0,0"},
                                                         {"Flug", 0, {20000, 0, 25941, 0}, "1,1"},
                                                         {"Flug", 1, {26072, 0, 0, 0}, "4"}}));
  EXPECT_TRUE(links.c.Umschalten.enabled && links.c.Schaltflaeche.enabled);
  EXPECT_FALSE(links.c.RechteckB.visible);
  // The drop redrew the symbols of the layer.
  EXPECT_EQ(links.c.Zeichnung.size(), 2u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LineEditing, APressNearACrossingMovesBothLinesAndEachIsReKeyedOnItsOwnSide) {
  aktionHinzu(kLinkerStick, {"Flug", 0, {27072, 0, 25941, 0}, "4"});
  klick(links, 27000, 26000);
  EXPECT_EQ(links.auswahlLinie(Links), 1);
  EXPECT_EQ(links.auswahlLinie(Oben), 1);
  links.Form_MouseMove(25000, 24000);
  klick(links, 25000, 24000);
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {25000, 0, 24000, 0}, "4"}}));
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Links), 25000);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Oben), 24000);
}

TEST_F(LineEditing, ALineHeldAtALimitIgnoresPressesUntilItFollowsThePointerAgain) {
  klick(links, 27072, 30000);
  links.Form_MouseMove(38000, 30000);
  EXPECT_EQ(linie(1, Links), 38399 - 501);
  EXPECT_TRUE(links.sperreWaagrecht());
  klick(links, 38000, 30000);
  klick(links, 38000, 30000, kRechteTaste);
  EXPECT_EQ(links.auswahlLinie(Links), 1);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Links), 27072);
  links.Form_MouseMove(37899, 30000);
  EXPECT_FALSE(links.sperreWaagrecht());
  klick(links, 37899, 30000);
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Links), 37899);

  // The outermost lines stop short of the edges.
  links.Pfeil_MouseDown(Unten, kLinkeTaste);
  klick(links, 30000, 40679);
  links.Form_MouseMove(30000, 65000);
  EXPECT_EQ(linie(2, Unten), 64534);
  EXPECT_TRUE(links.sperreSenkrecht());
}

TEST_F(LineEditing, AReopenedEditorHasNoLinePickedUpAndNoLock) {
  klick(links, 27072, 30000);
  links.Form_MouseMove(38000, 30000);
  ASSERT_TRUE(links.sperreWaagrecht());
  links.Unload();
  oeffnen(links);
  EXPECT_EQ(links.auswahlLinie(Links), 0);
  EXPECT_FALSE(links.sperreWaagrecht());
  EXPECT_EQ(linie(1, Links), 27072);
  links.Form_MouseMove(20000, 30000);
  EXPECT_EQ(linie(1, Links), 27072);
  klick(links, 30000, 30000);
  EXPECT_TRUE(links.c.RechteckB.visible);
}

// Any press but the drop puts a picked-up line back, so its moved position never reaches
// the database without its actions.
TEST_F(LineEditing, EveryPressButTheDropPutsAPickedUpLineBack) {
  aktionHinzu(kLinkerStick, {"Flug", 0, {0, 38399, 0, 0}, "4"});
  for (const int button : {kRechteTaste, kMittlereTaste, kLinkeTaste}) {
    SCOPED_TRACE(button);
    klick(links, 38399, 30000);
    ASSERT_EQ(links.auswahlLinie(Rechts), 1);
    links.Form_MouseMove(45000, 30000);
    klick(links, 55000, 10000, button);
    EXPECT_EQ(links.auswahlLinie(Rechts), 0);
    EXPECT_EQ(linie(1, Rechts), 38399);
    EXPECT_EQ(links.c.LRechts[0].x1, 38399);
    EXPECT_EQ(links.c.LRechts[0].BorderColor, 0);
    if (links.c.RechteckB.visible) klick(links, 30000, 30000);
    // A later line store keeps the line where the actions have it.
    links.Pfeil_MouseDown(Oben, kLinkeTaste);
    links.Pfeil_MouseDown(Oben, kRechteTaste);
  }
  EXPECT_EQ(gespeichert(kLinkerStick, 0, 1, Rechts), 38399);
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {0, 38399, 0, 0}, "4"}}));

  // So does a layer switch from outside.
  klick(links, 38399, 30000);
  links.Form_MouseMove(45000, 30000);
  links.selectUschalt(1);
  links.Form_MouseMove(50000, 30000);
  EXPECT_EQ(links.linien()[0][1][Rechts], 38399);
  EXPECT_EQ(links.linien()[1][1][Rechts], 38399);
}

TEST_F(LineEditing, APressOffTheLinesTogglesTheZoneSelectionAtTheNearestWholeUnit) {
  klick(links, 10000, 10000);
  EXPECT_TRUE(links.c.RechteckB.visible);
  EXPECT_EQ(links.bereich(), (std::array<std::int32_t, 4>{27072, 0, 25941, 0}));
  EXPECT_EQ((std::array{links.c.RechteckB.left, links.c.RechteckB.top, links.c.RechteckB.width,
                         links.c.RechteckB.height}),
            (std::array<std::int32_t, 4>{0, 0, 27072, 25941}));
  // While a zone is selected a press meets no line: it clears the selection and keys the
  // zone of its point, halves going to the even unit (27072, 25940).
  klick(links, 27071.5, 25940.5);
  EXPECT_FALSE(links.c.RechteckB.visible);
  EXPECT_EQ(links.bereich(), (std::array<std::int32_t, 4>{0, 0, 25941, 0}));
  EXPECT_EQ(links.auswahlLinie(Links), 0);
  // A right press without a selection does nothing.
  klick(links, 10000, 10000, kRechteTaste);
  EXPECT_FALSE(links.c.fraAktion.visible);
  EXPECT_TRUE(hauptfenster.visible());
}

TEST_F(LineEditing, AFailedStoreLeavesTheLinesAsTheDatabaseHasThem) {
  schreibFehler("tblStick", "UPDATE");
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  EXPECT_EQ(linie(2, Links), 0);
  EXPECT_FALSE(links.c.LLinks[1].visible);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);

  aktionHinzu(kLinkerStick, {"Flug", 0, {27072, 0, 0, 0}, "4"});
  klick(links, 27072, 30000);
  links.Form_MouseMove(20000, 30000);
  klick(links, 20000, 30000);
  EXPECT_EQ(linie(1, Links), 27072);
  EXPECT_EQ(links.c.LLinks[0].x1, 27072);
  EXPECT_EQ(aktionen(kLinkerStick), (std::vector<Aktion>{{"Flug", 0, {27072, 0, 0, 0}, "4"}}));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(LineEditing, AFailedRemovalKeepsTheLine) {
  links.Pfeil_MouseDown(Links, kLinkeTaste);
  schreibFehler("tblStick", "UPDATE");
  links.Pfeil_MouseDown(Links, kRechteTaste);
  EXPECT_EQ(linie(2, Links), 26072);
  EXPECT_TRUE(links.c.LLinks[1].visible);
  // A database that cannot be read at all says so once, and nothing else.
  dialogs.shown.clear();
  state.DatenbankPfad = (dir / "weg.qmb").string();
  links.Pfeil_MouseDown(Links, kRechteTaste);
  EXPECT_EQ(linie(2, Links), 26072);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
