// The main window's scheme commands in the real program, through real X input: a typed name
// that is no scheme opens no window and writes nothing, a name typed in another letter case
// runs the stored scheme, a dialog asks for a scheme while there is none, and "Hilfe" says
// where the page is when the desktop has nothing to open it with or its opener fails, while
// the program's end waits for no opener.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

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
  const platform::XmlTable vorher = achsenDatei();
  programm->klicken(haupt, mitte(haupt::schemaBox()));
  programm->fokus(haupt);
  programm->taste(XK_End);
  programm->tippen("Fehlt");

  for (const QRect& befehl :
       {haupt::schemaStarten(), haupt::linkerStick(), haupt::rechterStick(), haupt::buttonBearbeiten(),
        haupt::achsenKalibrieren(), haupt::schubregler()}) {
    programm->klicken(haupt, mitte(befehl));
    EXPECT_TRUE(programm->meldungBestaetigen()) << "no message";
  }
  for (const std::string& titel : {std::string("Schema gestartet"), std::string("JagdFehlt"), knopfDialog::titel(),
                                   std::string("Achsen zuordnen"), std::string("Schubregler konfigurieren")})
    EXPECT_EQ(programm->fenster(titel, 500ms), 0u) << titel;
  auto db = datenbank();
  for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR", "tblStickAktion",
                        "tblStickAktionR", "Sensible", "SensibleR"})
    EXPECT_TRUE(db.select(t, {{"Schemaname", "JagdFehlt"}}).eof()) << t;
  EXPECT_EQ(achsenDatei().rows, vorher.rows);
  beenden();
}

// A name typed in another letter case, umlauts too, runs the stored scheme with its throttle,
// and the axis file keeps the scheme's one record.
TEST_F(MainWindowEndToEnd, ANameInAnotherLetterCaseRunsTheStoredSchemeWithItsThrottle) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Rallye Süd")) << programm->protokoll();
  schubreglerSetzen("Rallye Süd", "1/0-1-2-0(75,,)");
  const platform::XmlTable vorher = achsenDatei();

  for (const char* name : {"rallye süd", "RALLYE SÜD"}) {
    SCOPED_TRACE(name);
    haupt::schemaTippen(*programm, haupt, name);
    programm->klicken(haupt, mitte(haupt::schemaStarten()));
    lauf = programm->fenster("Schema gestartet");
    ASSERT_NE(lauf, 0u) << programm->protokoll();
    EXPECT_TRUE(warten([&] { return unten(XK_k); })) << programm->protokoll();
    programm->schliessen(lauf);
    ASSERT_TRUE(programm->verschwunden(lauf));
    EXPECT_TRUE(client.keysDown().empty());
    ASSERT_NE(programm->fenster("Tolvani"), 0u);
  }
  EXPECT_EQ(achsenDatei().rows, vorher.rows);
  // Rows under the stored name only: the settings tables get one once a run changes them.
  auto db = datenbank();
  EXPECT_EQ(db.select("tblTastatur").count(), 1u);
  for (const char* t : {"tblTastatur", "Sensible", "SensibleR"})
    for (auto zeile = db.select(t); !zeile.eof(); zeile.moveNext())
      EXPECT_EQ(zeile.get("Schemaname").toText(), "Rallye Süd") << t;
  beenden();
}

TEST_F(MainWindowEndToEnd, TheAxisDialogAsksForASchemeWhileThereIsNone) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  // Deleting the last scheme keeps the window's height: "Achsen kalibrieren" stays in reach.
  programm->klicken(haupt, mitte(haupt::schemaLoeschen()));
  while (programm->meldungBestaetigen(1s)) {
  }
  ASSERT_TRUE(datenbank().select("tblTastatur").eof());
  programm->klicken(haupt, mitte(haupt::achsenKalibrieren()));
  EXPECT_TRUE(programm->meldungBestaetigen()) << "no message";
  EXPECT_TRUE(haupt::kompakt(*programm, haupt));
  EXPECT_EQ(programm->fenster("Achsen zuordnen", 500ms), 0u);
  beenden();
}

// The desktop's opener is what Qt finds on PATH: here a folder of the test's own.
class HelpEndToEnd : public ProgramEndToEnd {
 protected:
  // xdg-open as a shell script that runs rumpf; PATH names only the test's folder.
  void oeffner(const std::string& rumpf) {
    const fs::path datei = programme.path() / "xdg-open";
    std::ofstream(datei) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << rumpf;
    fs::permissions(datei, fs::perms::owner_all);
  }

  // An opener that waits, as xdg-open in its generic mode waits for the browser it started: it
  // writes its process id into gestartet, waits until the test makes weiter (for a minute at
  // most), then writes fertig and ends in failure.
  void wartenderOeffner() {
    const auto in = [&](const char* name) { return "'" + (programme.path() / name).string() + "'"; };
    oeffner("echo $$ > " + in("neu") + " && mv " + in("neu") + " " + in("gestartet") +
            "\ni=0\nwhile [ $i -lt 1200 ] && [ ! -e " + in("weiter") +
            " ]; do sleep 0.05; i=$((i + 1)); done\n: > " + in("fertig") + "\nexit 1\n");
  }
  // The waiting opener's process once it started, -1 when it did not within the cap.
  pid_t oeffnerGestartet() {
    pid_t pid = -1;
    warten([&] { return static_cast<bool>(std::ifstream(programme.path() / "gestartet") >> pid); });
    return pid;
  }
  void oeffnerWeiter() { std::ofstream{programme.path() / "weiter"}; }
  bool oeffnerFertig() { return warten([&] { return fs::exists(programme.path() / "fertig"); }); }

  tests::TempFolder programme{"tolvani-pfad"};
  ScopedEnv pfad{"PATH", programme.path().string()};
};

TEST_F(HelpEndToEnd, WithNothingToOpenThePageAMessageSaysWhereItIs) {
  programm->klicken(haupt, mitte(haupt::hilfe()));
  EXPECT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  beenden();
}

// The common case: xdg-open finds no browser and ends in failure. Here it ends only once the
// test has seen the window answer a click while it ran.
TEST_F(HelpEndToEnd, AnOpenerThatFailsLaterBringsTheMessageAndTheWindowWorksMeanwhile) {
  wartenderOeffner();
  programm->klicken(haupt, mitte(haupt::hilfe()));
  ASSERT_GT(oeffnerGestartet(), 0) << programm->protokoll();
  EXPECT_TRUE(programm->bisGezeigt(haupt, haupt::schemaNeu(),
                                   [&] { programm->klicken(haupt, mitte(haupt::schemaNeu())); }))
      << "the window did not answer while the opener ran";
  EXPECT_EQ(programm->meldung(0ms), 0u);
  oeffnerWeiter();
  EXPECT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  beenden();
}

// The program ends at once, by its window's close box as by a signal, while the opener still
// waits: no box comes, and the opener, which may be showing the page, is left to run to its end.
TEST_F(HelpEndToEnd, TheProgramEndsAtOnceWhileTheOpenerWaitsAndLeavesItRunning) {
  wartenderOeffner();
  for (const bool signal : {false, true}) {
    SCOPED_TRACE(signal ? "SIGTERM" : "close box");
    if (signal) {
      programm->neuStarten();
      haupt = programm->fenster("Tolvani");
      ASSERT_NE(haupt, 0u) << programm->protokoll();
      for (const char* name : {"gestartet", "weiter", "fertig"}) fs::remove(programme.path() / name);
    }
    programm->klicken(haupt, mitte(haupt::hilfe()));
    const pid_t oeffnerProzess = oeffnerGestartet();
    ASSERT_GT(oeffnerProzess, 0) << programm->protokoll();
    if (signal)
      programm->signal(SIGTERM);
    else
      programm->schliessen(haupt);
    EXPECT_EQ(programm->ende(), 0) << programm->protokoll();
    EXPECT_TRUE(laeuft(oeffnerProzess));
    oeffnerWeiter();
    EXPECT_TRUE(oeffnerFertig());
  }
}

TEST_F(HelpEndToEnd, AnOpenerOnThePathGetsThePageAndNoMessageComes) {
  const fs::path bekommen = programme.path() / "bekommen";
  oeffner("echo \"$1\" > '" + bekommen.string() + "'\n");
  programm->klicken(haupt, mitte(haupt::hilfe()));
  std::string seite;
  EXPECT_TRUE(warten([&] {
    std::ifstream in(bekommen);
    return static_cast<bool>(std::getline(in, seite));
  })) << programm->protokoll();
  EXPECT_EQ(seite, "file://" + (programm->ordner() / "Beschreibung" / "Startfenster.htm").string());
  EXPECT_FALSE(programm->meldungBestaetigen(1s));
  beenden();
}

}  // namespace
}  // namespace tolvani::e2e
