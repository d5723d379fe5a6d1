// The main window's scheme commands in the real program, through real X input: a typed name
// that is no scheme opens no window and writes nothing, a name typed in another letter case
// runs the stored scheme, a dialog asks for a scheme while there is none, a start while another
// program holds the file shows the schemes once it answers, a dialog whose scheme is deleted
// meanwhile writes nothing for it, and "Hilfe" says where the page is when the desktop has
// nothing to open it with or its opener fails, while the program's end waits for no opener.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/program_e2e.h"
#include "tests/e2e/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using MainWindowEndToEnd = ProgramEndToEnd;

TEST_F(MainWindowEndToEnd, ATypedNameThatIsNoSchemeOpensNothingAndWritesNothing) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Jagd")) << program->log();
  const platform::XmlTable before = axisFile();
  program->click(mainWindow, centre(mainWindow::schemeBox()));
  program->focus(mainWindow);
  program->key(XK_End);
  program->type("Fehlt");

  for (const QRect& command :
       {mainWindow::startScheme(), mainWindow::leftStick(), mainWindow::rightStick(), mainWindow::editButton(),
        mainWindow::calibrateAxes(), mainWindow::throttle()}) {
    program->click(mainWindow, centre(command));
    EXPECT_TRUE(program->confirmMessage()) << "no message";
  }
  for (const std::string& title : {std::string("Schema gestartet"), std::string("JagdFehlt"), buttonDialog::title(),
                                   std::string("Achsen zuordnen"), std::string("Schubregler konfigurieren")})
    EXPECT_EQ(program->window(title, 500ms), 0u) << title;
  auto db = database();
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR", "tblStickAktion",
                        "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(db.select(t, {{"Schemaname", "JagdFehlt"}}).eof()) << t;
  EXPECT_EQ(axisFile().rows, before.rows);
  quit();
}

// A name typed in another letter case, umlauts too, runs the stored scheme with its throttle,
// and the axis file keeps the scheme's one record.
TEST_F(MainWindowEndToEnd, ANameInAnotherLetterCaseRunsTheStoredSchemeWithItsThrottle) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Rallye Süd")) << program->log();
  setThrottle("Rallye Süd", "1/0-1-2-0(75,,)");
  const platform::XmlTable before = axisFile();

  for (const char* name : {"rallye süd", "RALLYE SÜD"}) {
    SCOPED_TRACE(name);
    mainWindow::typeSchemeName(*program, mainWindow, name);
    program->click(mainWindow, centre(mainWindow::startScheme()));
    runWindow = program->window("Schema gestartet");
    ASSERT_NE(runWindow, 0u) << program->log();
    EXPECT_TRUE(wait([&] { return isDown(XK_k); })) << program->log();
    program->closeWindow(runWindow);
    ASSERT_TRUE(program->gone(runWindow));
    EXPECT_TRUE(client.keysDown().empty());
    ASSERT_NE(program->window("Tolvani"), 0u);
  }
  EXPECT_EQ(axisFile().rows, before.rows);
  // Rows under the stored name only: the settings tables get one once a run changes them.
  auto db = database();
  EXPECT_EQ(db.select("tblTastatur").count(), 1u);
  for (const char* t : {"tblTastatur", "Sensible", "SensibleR"})
    for (auto row = db.select(t); !row.eof(); row.moveNext())
      EXPECT_EQ(row.get("Schemaname").toText(), "Rallye Süd") << t;
  quit();
}

TEST_F(MainWindowEndToEnd, TheAxisDialogAsksForASchemeWhileThereIsNone) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Jagd")) << program->log();
  // Deleting the last scheme keeps the window's height: "Achsen kalibrieren" stays in reach.
  program->click(mainWindow, centre(mainWindow::deleteScheme()));
  while (program->confirmMessage(1s)) {
  }
  ASSERT_TRUE(database().select("tblTastatur").eof());
  program->click(mainWindow, centre(mainWindow::calibrateAxes()));
  EXPECT_TRUE(program->confirmMessage()) << "no message";
  EXPECT_TRUE(mainWindow::compact(*program, mainWindow));
  EXPECT_EQ(program->window("Achsen zuordnen", 500ms), 0u);
  quit();
}

// A start while another program holds the scheme database: the program says the file is busy
// and starts compact with an empty box. An act in the window while the file is still busy says
// so again; once the file answers, the next act shows the schemes as a start with a free file
// does. "Schema löschen" then deletes nothing and the first scheme runs; the box's list drops
// down with the names, and the one picked runs.
TEST_F(MainWindowEndToEnd, AStartWhileTheFileIsBusyShowsTheSchemesAtTheNextActOnceItAnswers) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Erstes")) << program->log();
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Zweites")) << program->log();
  // One field over the whole travel: a run holds its key while the throttle rests.
  setThrottle("Erstes", "1/0-1-2-0(75,,)");
  setThrottle("Zweites", "1/0-1-2-0(74,,)");
  const QRect box = mainWindow::schemeBox();
  const struct {
    const char* name;
    QRect where;
    unsigned long key;  // the key of the scheme that runs
  } acts[] = {{"Schema löschen", mainWindow::deleteScheme(), XK_k},
              {"Liste der Schemabox", QRect(box.right() - 8, box.top(), 8, box.height()), XK_j}};
  for (const auto& act : acts) {
    SCOPED_TRACE(act.name);
    quit();
    std::optional<platform::Database> other = database();
    other->execute("BEGIN EXCLUSIVE");
    program->restart();
    ASSERT_TRUE(program->confirmMessage(20s)) << program->log();
    mainWindow = program->window("Tolvani");
    ASSERT_NE(mainWindow, 0u) << program->log();
    EXPECT_TRUE(mainWindow::compact(*program, mainWindow));
    program->click(mainWindow, centre(act.where));
    EXPECT_TRUE(program->confirmMessage(20s)) << "the busy file was not told";
    EXPECT_TRUE(mainWindow::compact(*program, mainWindow));

    other->execute("COMMIT");
    other.reset();
    program->click(mainWindow, centre(act.where));
    EXPECT_TRUE(mainWindow::full(*program, mainWindow));
    EXPECT_EQ(program->message(500ms), 0u);
    if (act.key == XK_j) {
      program->key(XK_Down);
      program->key(XK_Return);
    }
    ASSERT_NO_FATAL_FAILURE(startRun());
    EXPECT_TRUE(wait([&] { return isDown(act.key); })) << program->log();
    program->closeWindow(runWindow);
    ASSERT_TRUE(program->gone(runWindow));
    EXPECT_EQ(database().select("tblTastatur").count(), 2u);
  }
  quit();
}

// A dialog open on a scheme that is deleted in the main window meanwhile writes nothing for
// it: its save says so and the dialog stays, Gamepad.xml gets no record back, and a new scheme
// of the name runs without the deleted one's throttle.
TEST_F(MainWindowEndToEnd, ADialogOnASchemeDeletedMeanwhileBringsNoRecordBack) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Erstes")) << program->log();
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Zweites")) << program->log();
  setThrottle("Zweites", "1/0-1-2-0(74,,)");
  const auto recorded = [&](const std::string& name) {
    const platform::XmlTable file = axisFile();
    const auto scheme = static_cast<std::size_t>(file.fieldIndex("Schema"));
    return std::any_of(file.rows.begin(), file.rows.end(), [&](const auto& r) { return r[scheme] == name; });
  };
  const struct {
    const char* title;
    QRect openButton;
    QRect saveButton;
  } dialogs[] = {
      {"Schubregler konfigurieren", mainWindow::throttle(), throttleDialog::saveScheme()},
      {"Achsen zuordnen", mainWindow::calibrateAxes(), axisDialog::apply()}};
  std::vector<WindowId> opened;
  for (const auto& d : dialogs) {
    program->raiseWindow(mainWindow);
    program->click(mainWindow, centre(d.openButton));
    opened.push_back(program->window(d.title));
    ASSERT_NE(opened.back(), 0u) << d.title;
  }
  // "Schema löschen" on "Zweites", Yes, and the notes on the stick parts it never had.
  program->raiseWindow(mainWindow);
  program->click(mainWindow, centre(mainWindow::deleteScheme()));
  while (program->confirmMessage(1s)) {
  }
  ASSERT_TRUE(database().select("tblTastatur", {{"Schemaname", "Zweites"}}).eof());
  ASSERT_FALSE(recorded("Zweites"));

  for (std::size_t i = 0; i < opened.size(); ++i) {
    SCOPED_TRACE(dialogs[i].title);
    program->raiseWindow(opened[i]);
    program->click(opened[i], centre(dialogs[i].saveButton));
    EXPECT_TRUE(program->confirmMessage()) << "no message";
    EXPECT_FALSE(program->gone(opened[i], 500ms));
    EXPECT_FALSE(recorded("Zweites"));
    program->closeWindow(opened[i]);
    ASSERT_TRUE(program->gone(opened[i]));
  }

  program->raiseWindow(mainWindow);
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Zweites")) << program->log();
  ASSERT_NO_FATAL_FAILURE(startRun());
  EXPECT_FALSE(wait([&] { return isDown(XK_j); }, 1s));
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_TRUE(client.keysDown().empty());
  quit();
}

// The desktop's opener is what Qt finds on PATH: here a folder of the test's own.
class HelpEndToEnd : public ProgramEndToEnd {
 protected:
  // xdg-open as a shell script that runs body; PATH names only the test's folder.
  void writeOpener(const std::string& body) {
    const fs::path file = programs.path() / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << body;
    fs::permissions(file, fs::perms::owner_all);
  }

  // An opener that waits, as xdg-open in its generic mode waits for the browser it started: it
  // writes its process id into gestartet, waits until the test makes weiter (for a minute at
  // most), then writes fertig and ends in failure.
  void writeWaitingOpener() {
    const auto in = [&](const char* name) { return "'" + (programs.path() / name).string() + "'"; };
    writeOpener("echo $$ > " + in("neu") + " && mv " + in("neu") + " " + in("gestartet") +
                "\ni=0\nwhile [ $i -lt 1200 ] && [ ! -e " + in("weiter") +
                " ]; do sleep 0.05; i=$((i + 1)); done\n: > " + in("fertig") + "\nexit 1\n");
  }
  // The waiting opener's process once it started, -1 when it did not within the cap.
  pid_t openerStarted() {
    pid_t pid = -1;
    wait([&] { return static_cast<bool>(std::ifstream(programs.path() / "gestartet") >> pid); });
    return pid;
  }
  void letOpenerEnd() { std::ofstream{programs.path() / "weiter"}; }
  bool openerDone() { return wait([&] { return fs::exists(programs.path() / "fertig"); }); }

  tests::TempFolder programs{"tolvani-pfad"};
  ScopedEnv path{"PATH", programs.path().string()};
};

TEST_F(HelpEndToEnd, WithNothingToOpenThePageAMessageSaysWhereItIs) {
  program->click(mainWindow, centre(mainWindow::help()));
  EXPECT_TRUE(program->confirmMessage()) << program->log();
  quit();
}

// The common case: xdg-open finds no browser and ends in failure. Here it ends only once the
// test has seen the window answer a click while it ran.
TEST_F(HelpEndToEnd, AnOpenerThatFailsLaterBringsTheMessageAndTheWindowWorksMeanwhile) {
  writeWaitingOpener();
  program->click(mainWindow, centre(mainWindow::help()));
  ASSERT_GT(openerStarted(), 0) << program->log();
  EXPECT_TRUE(program->untilShown(mainWindow, mainWindow::newScheme(), [&] {
    program->click(mainWindow, centre(mainWindow::newScheme()));
  })) << "the window did not answer while the opener ran";
  EXPECT_EQ(program->message(0ms), 0u);
  letOpenerEnd();
  EXPECT_TRUE(program->confirmMessage()) << program->log();
  quit();
}

// The program ends at once, by its window's close box as by a signal, while the opener still
// waits: no box comes, and the opener, which may be showing the page, is left to run to its end.
TEST_F(HelpEndToEnd, TheProgramEndsAtOnceWhileTheOpenerWaitsAndLeavesItRunning) {
  writeWaitingOpener();
  for (const bool signal : {false, true}) {
    SCOPED_TRACE(signal ? "SIGTERM" : "close box");
    if (signal) {
      program->restart();
      mainWindow = program->window("Tolvani");
      ASSERT_NE(mainWindow, 0u) << program->log();
      for (const char* name : {"gestartet", "weiter", "fertig"}) fs::remove(programs.path() / name);
    }
    program->click(mainWindow, centre(mainWindow::help()));
    const pid_t openerProcess = openerStarted();
    ASSERT_GT(openerProcess, 0) << program->log();
    if (signal)
      program->signal(SIGTERM);
    else
      program->closeWindow(mainWindow);
    EXPECT_EQ(program->end(), 0) << program->log();
    EXPECT_TRUE(isRunning(openerProcess));
    letOpenerEnd();
    EXPECT_TRUE(openerDone());
  }
}

TEST_F(HelpEndToEnd, AnOpenerOnThePathGetsThePageAndNoMessageComes) {
  const fs::path received = programs.path() / "bekommen";
  writeOpener("echo \"$1\" > '" + received.string() + "'\n");
  program->click(mainWindow, centre(mainWindow::help()));
  std::string side;
  EXPECT_TRUE(wait([&] {
    std::ifstream in(received);
    return static_cast<bool>(std::getline(in, side));
  })) << program->log();
  EXPECT_EQ(side,
            "file://" + (program->programFolder() / "Beschreibung" / "Startfenster.htm").string());
  EXPECT_FALSE(program->confirmMessage(1s));
  quit();
}

}  // namespace
}  // namespace tolvani::e2e
