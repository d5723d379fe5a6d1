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
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Flug")) << program->log();
  program->click(mainWindow, centre(mainWindow::leftStick()));
  // The new scheme's lines are made when an editor first reads them, and the program says so.
  ASSERT_TRUE(program->confirmMessage()) << program->log();
  StickEditor editor(*program, program->window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << program->log();

  // The arrow of the right centre line adds a second line to its right.
  const std::int32_t centreRight = store::StandardMittelzone[zone_editor::Rechts];
  editor.arrowRight(centreRight);
  std::int32_t newLine = 0;
  ASSERT_TRUE(wait([&] {
    auto row = database().select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    newLine = row.eof() ? 0 : static_cast<std::int32_t>(row.get(store::lineColumn(0, zone_editor::Rechts)).toInt());
    return newLine > centreRight;
  }));

  // Beyond the new line, at the right edge, the zone holds "k" while the stick is in it.
  const Point zone = editor.at(62000, 65535 / 2);
  ASSERT_GT(editor.unitX(zone.x), newLine);
  ASSERT_TRUE(editor.openAction(zone));
  ASSERT_TRUE(editor.chooseKeyboard());
  editor.captureKey(XK_k);
  // A press on the square beside the frame closes it and stores the action.
  program->click(editor.window(), editor.at(20000, 20000));
  std::string action;
  ASSERT_TRUE(wait([&] {
    auto row = database().select("tblStickAktion", {{"Schemaname", "Flug"}});
    action = row.eof() ? "" : row.get("Aktion").toText();
    return !action.empty();
  })) << program->log();
  EXPECT_EQ(action.rfind("2,0,75", 0), 0u) << action;

  editor.command(1);
  runWindow = program->window("Schema gestartet");
  ASSERT_NE(runWindow, 0u) << program->log();

  // The stick pushed right lies in that zone: the run holds "k" in the client.
  client.focus();
  client.collect();
  tests::TestPadState pad;
  pad.axes[0] = 32767;
  program->pad(pad);
  const unsigned k = client.keycodeFor(XK_k);
  ASSERT_TRUE(wait([&] {
    const auto down = client.keysDown();
    return std::find(down.begin(), down.end(), k) != down.end();
  }));

  // "End" with the stick still in the zone: the run ends and nothing stays down.
  editor.command(0);
  ASSERT_TRUE(program->gone(editor.window()));
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_TRUE(client.keysDown().empty());
  // Until then the run repeated the key at the scheme's repeat interval, and nothing else came.
  // (The click on "End" moves the focus to the program, which gets the last release.)
  const std::vector<std::string> keys = XTestClient::texts(client.collect());
  ASSERT_FALSE(keys.empty());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], i % 2 == 0 ? "KeyPress k" : "KeyRelease k");
  ASSERT_NE(program->window("Tolvani"), 0u);
  quit();
}

// "Test" runs the editor's scheme whole, whatever the main window names meanwhile: another
// scheme picked there or a typed name that is no scheme. The run presses the editor's
// scheme's throttle key, not the other's, and the axis file gets no record for either name.
TEST_F(ZoneEditorEndToEnd, TestRunsTheThrottleOfTheEditorsSchemeWhateverTheMainWindowNames) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Jagd")) << program->log();
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Flug")) << program->log();
  // One field over the whole travel: the run holds its key while the throttle rests.
  setThrottle("Jagd", "1/0-1-2-0(75,,)");
  setThrottle("Flug", "1/0-1-2-0(74,,)");
  const platform::XmlTable before = axisFile();

  bool firstOpening = true;
  for (const std::string name : {"Flug", "Fehlt"}) {
    SCOPED_TRACE(name);
    mainWindow::typeSchemeName(*program, mainWindow, "Jagd");
    program->click(mainWindow, centre(mainWindow::leftStick()));
    // The scheme's lines are made when an editor first reads them, and the program says so.
    if (firstOpening) {
      ASSERT_TRUE(program->confirmMessage()) << program->log();
      firstOpening = false;
    }
    StickEditor editor(*program, program->window("Jagd"), store::kLeftStick);
    ASSERT_NE(editor.window(), 0u) << program->log();

    mainWindow::typeSchemeName(*program, mainWindow, name);
    editor.command(1);
    runWindow = program->window("Schema gestartet");
    ASSERT_NE(runWindow, 0u) << program->log();
    EXPECT_TRUE(wait([&] { return isDown(XK_k); }));
    EXPECT_FALSE(isDown(XK_j));

    editor.command(0);
    ASSERT_TRUE(program->gone(runWindow));
    ASSERT_TRUE(program->gone(editor.window()));
    EXPECT_TRUE(client.keysDown().empty());
  }
  EXPECT_EQ(axisFile().rows, before.rows);
  quit();
}

// An editor whose scheme is deleted in the main window meanwhile writes and runs nothing for
// it: a zone's action and "Test" each say so, and the file keeps no row of the name that a new
// scheme of it would take.
TEST_F(ZoneEditorEndToEnd, AnEditorOnASchemeDeletedMeanwhileSaysSoAndWritesNothing) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Jagd")) << program->log();
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Flug")) << program->log();
  program->click(mainWindow, centre(mainWindow::leftStick()));
  ASSERT_TRUE(program->confirmMessage()) << program->log();
  StickEditor editor(*program, program->window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << program->log();

  // "Schema löschen" on "Flug", Yes, and the notes on the zone actions it never had.
  program->raiseWindow(mainWindow);
  program->click(mainWindow, centre(mainWindow::deleteScheme()));
  while (program->confirmMessage(1s)) {
  }
  ASSERT_TRUE(database().select("tblTastatur", {{"Schemaname", "Flug"}}).eof());

  program->raiseWindow(editor.window());
  ASSERT_TRUE(editor.openAction(editor.at(62000, 65535 / 2)));
  ASSERT_TRUE(editor.chooseKeyboard());
  editor.captureKey(XK_k);
  program->click(editor.window(), editor.at(20000, 20000));
  EXPECT_TRUE(program->confirmMessage()) << "the action's refusal was not told";
  editor.command(1);
  EXPECT_TRUE(program->confirmMessage()) << "the test run's refusal was not told";
  EXPECT_EQ(program->window("Schema gestartet", 500ms), 0u);
  editor.command(0);
  ASSERT_TRUE(program->gone(editor.window()));

  auto db = database();
  for (const char* t : {"tblStick", "tblStickR", "tblStickAktion", "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(db.select(t, {{"Schemaname", "Flug"}}).eof()) << t;
  quit();
}

// A screen of 1366 x 768 with a panel at the top leaves less room than the square needs: the
// editor fits below the panel and scrolls, and the bottom of the square is reached as on a
// large screen: a zone there gets its key, "Test" runs the scheme and "End" ends both.
TEST(ZoneEditorOnALaptop, TheScrolledSquareReachesItsBottomZonesAndItsCommands) {
  OwnXServer server({"-screen", "0", "1366x768x24"});
  const ScopedEnv display("DISPLAY", server.name());
  const QRect area(0, 32, 1366, 736);
  const WorkArea panel(area);
  ProgramDriver program;
  ASSERT_TRUE(program.confirmMessage()) << program.log();
  const WindowId mainWindow = program.window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program.log();
  ASSERT_TRUE(mainWindow::createScheme(program, mainWindow, "Flug")) << program.log();

  // Two more lines below the centre field, near the bottom edge.
  store::Linien lines{};
  for (auto& layer : lines) layer[1] = store::StandardMittelzone;
  lines[0][2][zone_editor::Unten] = 58000;
  lines[0][3][zone_editor::Unten] = 62000;
  const auto database = [&] {
    return platform::Database::openExisting((program.programFolder() / "Belegung.qmb").string());
  };
  {
    auto db = database();
    store::StandardLinienAnlegen(db, store::kLeftStick.lines, "Flug");
    store::writeLines(db, store::kLeftStick, "Flug", lines, 0);
  }

  program.click(mainWindow, centre(mainWindow::leftStick()));
  StickEditor editor(program, program.window("Flug"), store::kLeftStick);
  ASSERT_NE(editor.window(), 0u) << program.log();
  const Point corner = program.place(editor.window());
  const Point size = program.size(editor.window());
  EXPECT_GE(corner.y, area.top());
  // With room left for a title bar.
  EXPECT_LT(corner.y + size.y, area.bottom());
  // Lower than the square, which scrolls.
  EXPECT_LT(size.y, editor.at(0, 65535).y);
  ASSERT_TRUE(editor.scrollToBottom());

  // Between the two lines, out of sight until the square scrolled.
  const Point point = editor.at(20000, 60000);
  ASSERT_TRUE(editor.openAction(point)) << program.log();
  ASSERT_TRUE(editor.chooseKeyboard());
  editor.captureKey(XK_k);
  program.click(editor.window(), editor.at(20000, 30000));
  std::array<std::int64_t, 4> key{};
  ASSERT_TRUE(wait([&] {
    auto row = database().select(store::kLeftStick.actions, {{"Schemaname", "Flug"}});
    if (row.eof()) return false;
    key = {row.get("Links").toInt(), row.get("Rechts").toInt(), row.get("Oben").toInt(),
           row.get("Unten").toInt()};
    return true;
  })) << program.log();
  const auto zone = zone_editor::findZone(lines[0], 20000, 60000).Bereich;
  EXPECT_EQ(key, (std::array<std::int64_t, 4>{zone[0], zone[1], zone[2], zone[3]}));

  editor.command(1);
  const WindowId run = program.window("Schema gestartet");
  ASSERT_NE(run, 0u) << program.log();
  editor.command(0);
  EXPECT_TRUE(program.gone(editor.window()));
  EXPECT_TRUE(program.gone(run));
  EXPECT_EQ(program.window("Tolvani"), mainWindow);
  program.closeWindow(mainWindow);
  EXPECT_EQ(program.end(), 0) << program.log();
}

}  // namespace
}  // namespace tolvani::e2e
