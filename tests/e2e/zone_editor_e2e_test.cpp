// The left stick's zone editor in the real program, through real X input: a line added
// with its arrow, a zone given a held key through the action frame, "Test" run with the
// test pad's stick in that zone, and "End" letting go of the key; "Test" running the
// editor's own scheme whatever the main window names; and the same square on a laptop's
// screen, too low for it, where it scrolls.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "store/stick_lines.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/program_e2e.h"
#include "tests/e2e/scoped_env.h"
#include "tests/support/work_area.h"
#include "zone_editor/hit_test.h"
#include "zone_editor/square.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;
using ZoneEditorEndToEnd = ProgramEndToEnd;

TEST_F(ZoneEditorEndToEnd, AZoneGivenAHeldKeyPressesItInTheTestRunAndEndLetsGo) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Flug")) << programm->protokoll();
  programm->klicken(haupt, centre(haupt::leftStick()));
  // The new scheme's lines are made when an editor first reads them, and the program says so.
  ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  StickEditor editor(*programm, programm->window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << programm->protokoll();

  // The arrow of the right centre line adds a second line to its right.
  const std::int32_t mitteRechts = store::StandardMittelzone[zone_editor::Rechts];
  editor.pfeilRechts(mitteRechts);
  std::int32_t neueLinie = 0;
  ASSERT_TRUE(warten([&] {
    auto row = datenbank().select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    neueLinie = row.eof() ? 0 : static_cast<std::int32_t>(row.get(store::lineColumn(0, zone_editor::Rechts)).toInt());
    return neueLinie > mitteRechts;
  }));

  // Beyond the new line, at the right edge, the zone holds "k" while the stick is in it.
  const Punkt zone = editor.bei(62000, 65535 / 2);
  ASSERT_GT(editor.einheitX(zone.x), neueLinie);
  ASSERT_TRUE(editor.aktionOeffnen(zone));
  ASSERT_TRUE(editor.tastaturWaehlen());
  editor.tasteFangen(XK_k);
  // A press on the square beside the frame closes it and stores the action.
  programm->klicken(editor.window(), editor.bei(20000, 20000));
  std::string action;
  ASSERT_TRUE(warten([&] {
    auto row = datenbank().select("tblStickAktion", {{"Schemaname", "Flug"}});
    action = row.eof() ? "" : row.get("Aktion").toText();
    return !action.empty();
  })) << programm->protokoll();
  EXPECT_EQ(action.rfind("2,0,75", 0), 0u) << action;

  editor.befehl(1);
  lauf = programm->window("Schema gestartet");
  ASSERT_NE(lauf, 0u) << programm->protokoll();

  // The stick pushed right lies in that zone: the run holds "k" in the client.
  client.focus();
  client.collect();
  tests::TestPadZustand pad;
  pad.axes[0] = 32767;
  programm->pad(pad);
  const unsigned k = client.keycodeFor(XK_k);
  ASSERT_TRUE(warten([&] {
    const auto bottom = client.keysDown();
    return std::find(bottom.begin(), bottom.end(), k) != bottom.end();
  }));

  // "End" with the stick still in the zone: the run ends and nothing stays down.
  editor.befehl(0);
  ASSERT_TRUE(programm->verschwunden(editor.window()));
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_TRUE(client.keysDown().empty());
  // Until then the run repeated the key at the scheme's repeat interval, and nothing else came.
  // (The click on "End" moves the focus to the program, which gets the last release.)
  const std::vector<std::string> tasten = XTestClient::texts(client.collect());
  ASSERT_FALSE(tasten.empty());
  for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(tasten[i], i % 2 == 0 ? "KeyPress k" : "KeyRelease k");
  ASSERT_NE(programm->window("Tolvani"), 0u);
  beenden();
}

// "Test" runs the editor's scheme whole, whatever the main window names meanwhile: another
// scheme picked there or a typed name that is no scheme. The run presses the editor's
// scheme's throttle key, not the other's, and the axis file gets no record for either name.
TEST_F(ZoneEditorEndToEnd, TestRunsTheThrottleOfTheEditorsSchemeWhateverTheMainWindowNames) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Flug")) << programm->protokoll();
  // One field over the whole travel: the run holds its key while the throttle rests.
  setThrottle("Jagd", "1/0-1-2-0(75,,)");
  setThrottle("Flug", "1/0-1-2-0(74,,)");
  const platform::XmlTable before = axisFile();

  bool firstOpening = true;
  for (const std::string name : {"Flug", "Fehlt"}) {
    SCOPED_TRACE(name);
    haupt::typeSchemeName(*programm, haupt, "Jagd");
    programm->klicken(haupt, centre(haupt::leftStick()));
    // The scheme's lines are made when an editor first reads them, and the program says so.
    if (firstOpening) {
      ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
      firstOpening = false;
    }
    StickEditor editor(*programm, programm->window("Jagd"), store::kLeftStick);
    ASSERT_NE(editor.window(), 0u) << programm->protokoll();

    haupt::typeSchemeName(*programm, haupt, name);
    editor.befehl(1);
    lauf = programm->window("Schema gestartet");
    ASSERT_NE(lauf, 0u) << programm->protokoll();
    EXPECT_TRUE(warten([&] { return bottom(XK_k); }));
    EXPECT_FALSE(bottom(XK_j));

    editor.befehl(0);
    ASSERT_TRUE(programm->verschwunden(lauf));
    ASSERT_TRUE(programm->verschwunden(editor.window()));
    EXPECT_TRUE(client.keysDown().empty());
  }
  EXPECT_EQ(axisFile().rows, before.rows);
  beenden();
}

// An editor whose scheme is deleted in the main window meanwhile writes and runs nothing for
// it: a zone's action and "Test" each say so, and the file keeps no row of the name that a new
// scheme of it would take.
TEST_F(ZoneEditorEndToEnd, AnEditorOnASchemeDeletedMeanwhileSaysSoAndWritesNothing) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Flug")) << programm->protokoll();
  programm->klicken(haupt, centre(haupt::leftStick()));
  ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  StickEditor editor(*programm, programm->window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << programm->protokoll();

  // "Schema löschen" on "Flug", Yes, and the notes on the zone actions it never had.
  programm->raiseWindow(haupt);
  programm->klicken(haupt, centre(haupt::schemaLoeschen()));
  while (programm->meldungBestaetigen(1s)) {
  }
  ASSERT_TRUE(datenbank().select("tblTastatur", {{"Schemaname", "Flug"}}).eof());

  programm->raiseWindow(editor.window());
  ASSERT_TRUE(editor.aktionOeffnen(editor.bei(62000, 65535 / 2)));
  ASSERT_TRUE(editor.tastaturWaehlen());
  editor.tasteFangen(XK_k);
  programm->klicken(editor.window(), editor.bei(20000, 20000));
  EXPECT_TRUE(programm->meldungBestaetigen()) << "the action's refusal was not told";
  editor.befehl(1);
  EXPECT_TRUE(programm->meldungBestaetigen()) << "the test run's refusal was not told";
  EXPECT_EQ(programm->window("Schema gestartet", 500ms), 0u);
  editor.befehl(0);
  ASSERT_TRUE(programm->verschwunden(editor.window()));

  auto db = datenbank();
  for (const char* t : {"tblStick", "tblStickR", "tblStickAktion", "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(db.select(t, {{"Schemaname", "Flug"}}).eof()) << t;
  beenden();
}

// A screen of 1366 x 768 with a panel at the top leaves less room than the square needs: the
// editor fits below the panel and scrolls, and the bottom of the square is reached as on a
// large screen: a zone there gets its key, "Test" runs the scheme and "End" ends both.
TEST(ZoneEditorOnALaptop, TheScrolledSquareReachesItsBottomZonesAndItsCommands) {
  OwnXServer server({"-screen", "0", "1366x768x24"});
  const ScopedEnv display("DISPLAY", server.name());
  const QRect area(0, 32, 1366, 736);
  const WorkArea panel(area);
  ProgramDriver programm;
  ASSERT_TRUE(programm.meldungBestaetigen()) << programm.protokoll();
  const WindowId haupt = programm.window("Tolvani");
  ASSERT_NE(haupt, 0u) << programm.protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(programm, haupt, "Flug")) << programm.protokoll();

  // Two more lines below the centre field, near the bottom edge.
  store::Linien lines{};
  for (auto& layer : lines) layer[1] = store::StandardMittelzone;
  lines[0][2][zone_editor::Unten] = 58000;
  lines[0][3][zone_editor::Unten] = 62000;
  const auto database = [&] {
    return platform::Database::openExisting((programm.programFolder() / "Belegung.qmb").string());
  };
  {
    auto db = database();
    store::StandardLinienAnlegen(db, store::kLeftStick.lines, "Flug");
    store::writeLines(db, store::kLeftStick, "Flug", lines, 0);
  }

  programm.klicken(haupt, centre(haupt::leftStick()));
  StickEditor editor(programm, programm.window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << programm.protokoll();
  const Punkt corner = programm.place(editor.window());
  const Punkt size = programm.groesse(editor.window());
  EXPECT_GE(corner.y, area.top());
  // With room left for a title bar.
  EXPECT_LT(corner.y + size.y, area.bottom());
  // Lower than the square, which scrolls.
  EXPECT_LT(size.y, editor.bei(0, 65535).y);
  ASSERT_TRUE(editor.scrollToBottom());

  // Between the two lines, out of sight until the square scrolled.
  const Punkt point = editor.bei(20000, 60000);
  ASSERT_TRUE(editor.aktionOeffnen(point)) << programm.protokoll();
  ASSERT_TRUE(editor.tastaturWaehlen());
  editor.tasteFangen(XK_k);
  programm.klicken(editor.window(), editor.bei(20000, 30000));
  std::array<std::int64_t, 4> key{};
  ASSERT_TRUE(warten([&] {
    auto row = database().select(store::kLeftStick.actions, {{"Schemaname", "Flug"}});
    if (row.eof()) return false;
    key = {row.get("Links").toInt(), row.get("Rechts").toInt(), row.get("Oben").toInt(),
           row.get("Unten").toInt()};
    return true;
  })) << programm.protokoll();
  const auto zone = zone_editor::findZone(lines[0], 20000, 60000).Bereich;
  EXPECT_EQ(key, (std::array<std::int64_t, 4>{zone[0], zone[1], zone[2], zone[3]}));

  editor.befehl(1);
  const WindowId run = programm.window("Schema gestartet");
  ASSERT_NE(run, 0u) << programm.protokoll();
  editor.befehl(0);
  EXPECT_TRUE(programm.verschwunden(editor.window()));
  EXPECT_TRUE(programm.verschwunden(run));
  EXPECT_EQ(programm.window("Tolvani"), haupt);
  programm.schliessen(haupt);
  EXPECT_EQ(programm.end(), 0) << programm.protokoll();
}

}  // namespace
}  // namespace tolvani::e2e
