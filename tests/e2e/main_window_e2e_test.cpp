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
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  const platform::XmlTable before = axisFile();
  programm->klicken(haupt, centre(haupt::schemeBox()));
  programm->fokus(haupt);
  programm->key(XK_End);
  programm->tippen("Fehlt");

  for (const QRect& befehl :
       {haupt::schemaStarten(), haupt::leftStick(), haupt::rechterStick(), haupt::buttonBearbeiten(),
        haupt::achsenKalibrieren(), haupt::throttle()}) {
    programm->klicken(haupt, centre(befehl));
    EXPECT_TRUE(programm->meldungBestaetigen()) << "no message";
  }
  for (const std::string& title : {std::string("Schema gestartet"), std::string("JagdFehlt"), knopfDialog::titel(),
                                   std::string("Achsen zuordnen"), std::string("Schubregler konfigurieren")})
    EXPECT_EQ(programm->window(title, 500ms), 0u) << title;
  auto db = datenbank();
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR", "tblStickAktion",
                        "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(db.select(t, {{"Schemaname", "JagdFehlt"}}).eof()) << t;
  EXPECT_EQ(axisFile().rows, before.rows);
  beenden();
}

// A name typed in another letter case, umlauts too, runs the stored scheme with its throttle,
// and the axis file keeps the scheme's one record.
TEST_F(MainWindowEndToEnd, ANameInAnotherLetterCaseRunsTheStoredSchemeWithItsThrottle) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Rallye Süd")) << programm->protokoll();
  setThrottle("Rallye Süd", "1/0-1-2-0(75,,)");
  const platform::XmlTable before = axisFile();

  for (const char* name : {"rallye süd", "RALLYE SÜD"}) {
    SCOPED_TRACE(name);
    haupt::typeSchemeName(*programm, haupt, name);
    programm->klicken(haupt, centre(haupt::schemaStarten()));
    lauf = programm->window("Schema gestartet");
    ASSERT_NE(lauf, 0u) << programm->protokoll();
    EXPECT_TRUE(warten([&] { return bottom(XK_k); })) << programm->protokoll();
    programm->schliessen(lauf);
    ASSERT_TRUE(programm->verschwunden(lauf));
    EXPECT_TRUE(client.keysDown().empty());
    ASSERT_NE(programm->window("Tolvani"), 0u);
  }
  EXPECT_EQ(axisFile().rows, before.rows);
  // Rows under the stored name only: the settings tables get one once a run changes them.
  auto db = datenbank();
  EXPECT_EQ(db.select("tblTastatur").count(), 1u);
  for (const char* t : {"tblTastatur", "Sensible", "SensibleR"})
    for (auto row = db.select(t); !row.eof(); row.moveNext())
      EXPECT_EQ(row.get("Schemaname").toText(), "Rallye Süd") << t;
  beenden();
}

TEST_F(MainWindowEndToEnd, TheAxisDialogAsksForASchemeWhileThereIsNone) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  // Deleting the last scheme keeps the window's height: "Achsen kalibrieren" stays in reach.
  programm->klicken(haupt, centre(haupt::schemaLoeschen()));
  while (programm->meldungBestaetigen(1s)) {
  }
  ASSERT_TRUE(datenbank().select("tblTastatur").eof());
  programm->klicken(haupt, centre(haupt::achsenKalibrieren()));
  EXPECT_TRUE(programm->meldungBestaetigen()) << "no message";
  EXPECT_TRUE(haupt::kompakt(*programm, haupt));
  EXPECT_EQ(programm->window("Achsen zuordnen", 500ms), 0u);
  beenden();
}

// A start while another program holds the scheme database: the program says the file is busy
// and starts compact with an empty box. An act in the window while the file is still busy says
// so again; once the file answers, the next act shows the schemes as a start with a free file
// does. "Schema löschen" then deletes nothing and the first scheme runs; the box's list drops
// down with the names, and the one picked runs.
TEST_F(MainWindowEndToEnd, AStartWhileTheFileIsBusyShowsTheSchemesAtTheNextActOnceItAnswers) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Erstes")) << programm->protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Zweites")) << programm->protokoll();
  // One field over the whole travel: a run holds its key while the throttle rests.
  setThrottle("Erstes", "1/0-1-2-0(75,,)");
  setThrottle("Zweites", "1/0-1-2-0(74,,)");
  const QRect box = haupt::schemeBox();
  const struct {
    const char* name;
    QRect where;
    unsigned long key;  // the key of the scheme that runs
  } acts[] = {{"Schema löschen", haupt::schemaLoeschen(), XK_k},
              {"Liste der Schemabox", QRect(box.right() - 8, box.top(), 8, box.height()), XK_j}};
  for (const auto& act : acts) {
    SCOPED_TRACE(act.name);
    beenden();
    std::optional<platform::Database> other = datenbank();
    other->execute("BEGIN EXCLUSIVE");
    programm->restart();
    ASSERT_TRUE(programm->meldungBestaetigen(20s)) << programm->protokoll();
    haupt = programm->window("Tolvani");
    ASSERT_NE(haupt, 0u) << programm->protokoll();
    EXPECT_TRUE(haupt::kompakt(*programm, haupt));
    programm->klicken(haupt, centre(act.where));
    EXPECT_TRUE(programm->meldungBestaetigen(20s)) << "the busy file was not told";
    EXPECT_TRUE(haupt::kompakt(*programm, haupt));

    other->execute("COMMIT");
    other.reset();
    programm->klicken(haupt, centre(act.where));
    EXPECT_TRUE(haupt::voll(*programm, haupt));
    EXPECT_EQ(programm->meldung(500ms), 0u);
    if (act.key == XK_j) {
      programm->key(XK_Down);
      programm->key(XK_Return);
    }
    ASSERT_NO_FATAL_FAILURE(startRun());
    EXPECT_TRUE(warten([&] { return bottom(act.key); })) << programm->protokoll();
    programm->schliessen(lauf);
    ASSERT_TRUE(programm->verschwunden(lauf));
    EXPECT_EQ(datenbank().select("tblTastatur").count(), 2u);
  }
  beenden();
}

// A dialog open on a scheme that is deleted in the main window meanwhile writes nothing for
// it: its save says so and the dialog stays, Gamepad.xml gets no record back, and a new scheme
// of the name runs without the deleted one's throttle.
TEST_F(MainWindowEndToEnd, ADialogOnASchemeDeletedMeanwhileBringsNoRecordBack) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Erstes")) << programm->protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Zweites")) << programm->protokoll();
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
  } dialogs[] = {{"Schubregler konfigurieren", haupt::throttle(), schubDialog::schemaSpeichern()},
                 {"Achsen zuordnen", haupt::achsenKalibrieren(), axisDialog::apply()}};
  std::vector<WindowId> opened;
  for (const auto& d : dialogs) {
    programm->raiseWindow(haupt);
    programm->klicken(haupt, centre(d.openButton));
    opened.push_back(programm->window(d.title));
    ASSERT_NE(opened.back(), 0u) << d.title;
  }
  // "Schema löschen" on "Zweites", Yes, and the notes on the stick parts it never had.
  programm->raiseWindow(haupt);
  programm->klicken(haupt, centre(haupt::schemaLoeschen()));
  while (programm->meldungBestaetigen(1s)) {
  }
  ASSERT_TRUE(datenbank().select("tblTastatur", {{"Schemaname", "Zweites"}}).eof());
  ASSERT_FALSE(recorded("Zweites"));

  for (std::size_t i = 0; i < opened.size(); ++i) {
    SCOPED_TRACE(dialogs[i].title);
    programm->raiseWindow(opened[i]);
    programm->klicken(opened[i], centre(dialogs[i].saveButton));
    EXPECT_TRUE(programm->meldungBestaetigen()) << "no message";
    EXPECT_FALSE(programm->verschwunden(opened[i], 500ms));
    EXPECT_FALSE(recorded("Zweites"));
    programm->schliessen(opened[i]);
    ASSERT_TRUE(programm->verschwunden(opened[i]));
  }

  programm->raiseWindow(haupt);
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Zweites")) << programm->protokoll();
  ASSERT_NO_FATAL_FAILURE(startRun());
  EXPECT_FALSE(warten([&] { return bottom(XK_j); }, 1s));
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_TRUE(client.keysDown().empty());
  beenden();
}

// The desktop's opener is what Qt finds on PATH: here a folder of the test's own.
class HelpEndToEnd : public ProgramEndToEnd {
 protected:
  // xdg-open as a shell script that runs body; PATH names only the test's folder.
  void writeOpener(const std::string& body) {
    const fs::path file = programme.path() / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << body;
    fs::permissions(file, fs::perms::owner_all);
  }

  // An opener that waits, as xdg-open in its generic mode waits for the browser it started: it
  // writes its process id into gestartet, waits until the test makes weiter (for a minute at
  // most), then writes fertig and ends in failure.
  void writeWaitingOpener() {
    const auto in = [&](const char* name) { return "'" + (programme.path() / name).string() + "'"; };
    writeOpener("echo $$ > " + in("neu") + " && mv " + in("neu") + " " + in("gestartet") +
                "\ni=0\nwhile [ $i -lt 1200 ] && [ ! -e " + in("weiter") +
                " ]; do sleep 0.05; i=$((i + 1)); done\n: > " + in("fertig") + "\nexit 1\n");
  }
  // The waiting opener's process once it started, -1 when it did not within the cap.
  pid_t openerStarted() {
    pid_t pid = -1;
    warten([&] { return static_cast<bool>(std::ifstream(programme.path() / "gestartet") >> pid); });
    return pid;
  }
  void letOpenerEnd() { std::ofstream{programme.path() / "weiter"}; }
  bool openerDone() { return warten([&] { return fs::exists(programme.path() / "fertig"); }); }

  tests::TempFolder programme{"tolvani-pfad"};
  ScopedEnv path{"PATH", programme.path().string()};
};

TEST_F(HelpEndToEnd, WithNothingToOpenThePageAMessageSaysWhereItIs) {
  programm->klicken(haupt, centre(haupt::help()));
  EXPECT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  beenden();
}

// The common case: xdg-open finds no browser and ends in failure. Here it ends only once the
// test has seen the window answer a click while it ran.
TEST_F(HelpEndToEnd, AnOpenerThatFailsLaterBringsTheMessageAndTheWindowWorksMeanwhile) {
  writeWaitingOpener();
  programm->klicken(haupt, centre(haupt::help()));
  ASSERT_GT(openerStarted(), 0) << programm->protokoll();
  EXPECT_TRUE(programm->bisGezeigt(haupt, haupt::schemaNeu(),
                                   [&] { programm->klicken(haupt, centre(haupt::schemaNeu())); }))
      << "the window did not answer while the opener ran";
  EXPECT_EQ(programm->meldung(0ms), 0u);
  letOpenerEnd();
  EXPECT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  beenden();
}

// The program ends at once, by its window's close box as by a signal, while the opener still
// waits: no box comes, and the opener, which may be showing the page, is left to run to its end.
TEST_F(HelpEndToEnd, TheProgramEndsAtOnceWhileTheOpenerWaitsAndLeavesItRunning) {
  writeWaitingOpener();
  for (const bool signal : {false, true}) {
    SCOPED_TRACE(signal ? "SIGTERM" : "close box");
    if (signal) {
      programm->restart();
      haupt = programm->window("Tolvani");
      ASSERT_NE(haupt, 0u) << programm->protokoll();
      for (const char* name : {"gestartet", "weiter", "fertig"}) fs::remove(programme.path() / name);
    }
    programm->klicken(haupt, centre(haupt::help()));
    const pid_t openerProcess = openerStarted();
    ASSERT_GT(openerProcess, 0) << programm->protokoll();
    if (signal)
      programm->signal(SIGTERM);
    else
      programm->schliessen(haupt);
    EXPECT_EQ(programm->end(), 0) << programm->protokoll();
    EXPECT_TRUE(isRunning(openerProcess));
    letOpenerEnd();
    EXPECT_TRUE(openerDone());
  }
}

TEST_F(HelpEndToEnd, AnOpenerOnThePathGetsThePageAndNoMessageComes) {
  const fs::path bekommen = programme.path() / "bekommen";
  writeOpener("echo \"$1\" > '" + bekommen.string() + "'\n");
  programm->klicken(haupt, centre(haupt::help()));
  std::string side;
  EXPECT_TRUE(warten([&] {
    std::ifstream in(bekommen);
    return static_cast<bool>(std::getline(in, side));
  })) << programm->protokoll();
  EXPECT_EQ(side,
            "file://" + (programm->programFolder() / "Beschreibung" / "Startfenster.htm").string());
  EXPECT_FALSE(programm->meldungBestaetigen(1s));
  beenden();
}

}  // namespace
}  // namespace tolvani::e2e
