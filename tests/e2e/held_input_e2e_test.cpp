// Held input never outlives the program, whatever ends it, and the scheme's key
// repeat reaches X clients as the server's own repeat does: the installed program
// with the test pad, an X client that records what arrives, and the X server asked
// what it holds down.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/signal_watch.h"
#include "platform/linux/x_connection_loss.h"
#include "platform/linux/xtest_injector.h"
#include "store/database.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/program_e2e.h"
#include "tests/e2e/read_only_file.h"
#include "tests/e2e/scoped_env.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;
using tests::TestPadZustand;

constexpr std::uint8_t kHutOben = 1;  // SDL_HAT_UP

TestPadZustand knoepfe(std::initializer_list<int> unten, std::uint8_t hut = 0) {
  TestPadZustand pad;
  for (const int k : unten) pad.knoepfe[static_cast<std::size_t>(k)] = 1;
  pad.hut = hut;
  return pad;
}

class HeldInputEndToEnd : public ProgramEndToEnd {
 protected:
  static constexpr const char* kSchema = "Halten";

  // The scheme: pad button 0 types "a", button 1 is the left mouse button, the d-pad's
  // up row types "w"; the repeat interval as stored.
  void schemaAnlegen(int wiederholrate) {
    ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, kSchema)) << programm->protokoll();
    setzen("tblTastatur", "btn1", "1,65,0-0-0");
    setzen("tblTastatur", "btn2", "5,0,0-0-0");
    setzen("tblSteuerKreuz", "KreuzOben", "1,87,0-0-0");
    setzen("Sensible", "Wiederholrate", wiederholrate);
  }

  // A column of the scheme's row, the row made when it is missing.
  void setzen(const std::string& tabelle, const std::string& spalte, const platform::Value& wert) {
    auto db = datenbank();
    auto zeile = db.select(tabelle, {{"Schemaname", kSchema}});
    if (zeile.eof()) {
      db.insert(tabelle, {{"Schemaname", kSchema}, {spalte, wert}});
    } else {
      zeile.set(spalte, wert);
      zeile.update();
    }
  }

  std::int64_t gespeichert(const std::string& tabelle, const std::string& spalte) {
    return datenbank().select(tabelle, {{"Schemaname", kSchema}}).get(spalte).toInt();
  }

  // The scheme started in a fresh program; the first one is the fixture's.
  void frischGestartet(int wiederholrate) {
    if (programme_++ > 0) {
      ASSERT_NO_FATAL_FAILURE(ProgramEndToEnd::SetUp());
    }
    ASSERT_NO_FATAL_FAILURE(schemaAnlegen(wiederholrate));
    ASSERT_NO_FATAL_FAILURE(starten());
  }

  bool nichtsUnten() const { return client.keysDown().empty() && client.buttonsDown().empty(); }

  // The scheme started in a fresh program with the repeat interval stored beyond its scroll
  // bar's range, so that the stop has the bar's value to write, and pad button 0 held: "a"
  // is down. waechter: the program's guardian.
  void aGehalten(pid_t& waechter) {
    ASSERT_NO_FATAL_FAILURE(frischGestartet(9999));
    programm->pad(knoepfe({0}));
    ASSERT_TRUE(warten([&] { return unten(XK_a); }));
    waechter = programm->waechter();
    ASSERT_GT(waechter, 0);
  }

  // Another program's connection that holds the scheme database locked while it lives.
  platform::Database gesperrt() {
    auto anderes = datenbank();
    anderes.execute("BEGIN EXCLUSIVE");
    return anderes;
  }

  // The lines of the program's output that hold text.
  std::vector<std::string> protokollZeilen(const std::string& text) const {
    std::vector<std::string> out;
    std::istringstream protokoll(programm->protokoll());
    for (std::string zeile; std::getline(protokoll, zeile);)
      if (zeile.find(text) != std::string::npos) out.push_back(zeile);
    return out;
  }

 private:
  int programme_ = 0;
};

TEST_F(HeldInputEndToEnd, ASignalStopsTheRunAsItsCloseBoxAndTheProgramEndsWithStatusZero) {
  const std::pair<const char*, int> signale[] = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& [name, nummer] : signale) {
    SCOPED_TRACE(name);
    pid_t waechter = -1;
    ASSERT_NO_FATAL_FAILURE(aGehalten(waechter));

    programm->signal(nummer);
    EXPECT_EQ(programm->ende(5s), 0) << programm->protokoll();
    EXPECT_TRUE(client.keysDown().empty());
    // The stop writes back what the scroll bar holds.
    EXPECT_EQ(gespeichert("Sensible", "Wiederholrate"), 500);
    EXPECT_FALSE(laeuft(waechter));
  }
}

// Ctrl+\ (SIGQUIT) is the way out that asks nothing of the program.
TEST_F(HeldInputEndToEnd, KilledCrashedOrQuitTheProgramLeavesNothingDownItsGuardianLetsGo) {
  const std::pair<const char*, int> signale[] = {
      {"SIGKILL", SIGKILL}, {"SIGSEGV", SIGSEGV}, {"SIGQUIT", SIGQUIT}};
  for (const auto& [name, nummer] : signale) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
    programm->pad(knoepfe({0, 1}));
    ASSERT_TRUE(
        warten([&] { return unten(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
    const pid_t waechter = programm->waechter();
    ASSERT_GT(waechter, 0);

    programm->signal(nummer);
    EXPECT_TRUE(warten([&] { return nichtsUnten() && !laeuft(waechter); }, 1s))
        << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
    EXPECT_EQ(programm->signalEnde(), nummer);
  }
}

// The end by a signal writes the settings after it let go, and a box would wait for no
// one: while another program holds the file locked, the write waits for it and fails.
TEST_F(HeldInputEndToEnd,
       ASignalWhileAnotherProgramLocksTheFileLetsGoAtOnceAndSaysTheFailureOnStderr) {
  pid_t waechter = -1;
  ASSERT_NO_FATAL_FAILURE(aGehalten(waechter));
  auto anderes = gesperrt();

  programm->signal(SIGTERM);
  EXPECT_TRUE(warten([&] { return !unten(XK_a); }, 1s));
  EXPECT_EQ(programm->ende(5s), 0) << programm->protokoll();
  EXPECT_FALSE(laeuft(waechter));
  EXPECT_TRUE(nichtsUnten());
  const std::vector<std::string> zeilen =
      protokollZeilen("Die Filtereinstellungen konnten nicht gespeichert werden");
  ASSERT_EQ(zeilen.size(), 1u) << programm->protokoll();
  EXPECT_NE(zeilen[0].find(store::kDatenbankBelegt), std::string::npos) << zeilen[0];
  anderes.execute("COMMIT");
  EXPECT_EQ(gespeichert("Sensible", "Wiederholrate"), 9999);
}

// A second signal ends the program at once, also while the end of the first one waits.
TEST_F(HeldInputEndToEnd, ASecondSignalEndsTheProgramAtOnceWhileTheFirstOnesEndWaits) {
  const std::pair<const char*, int> zweite[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
  for (const auto& [name, nummer] : zweite) {
    SCOPED_TRACE(name);
    pid_t waechter = -1;
    ASSERT_NO_FATAL_FAILURE(aGehalten(waechter));
    auto anderes = gesperrt();

    programm->signal(SIGTERM);
    ASSERT_TRUE(warten([&] { return !unten(XK_a); }, 1s));
    programm->signal(nummer);
    // Ended inside the second signal's handler, not by the first one's end.
    EXPECT_EQ(programm->ende(1s), platform::SignalWatch::exitStatus(nummer))
        << programm->protokoll();
    EXPECT_TRUE(warten([&] { return !laeuft(waechter); }, 1s));
    EXPECT_TRUE(nichtsUnten());
    anderes.execute("COMMIT");
  }
}

// The run's close box on a file that cannot be written: the run lets go and stops reading
// the pad before it says, in one box, that its settings could not be written. Whoever
// answers that box, the user or a logout's signal, nothing more comes of the run.
TEST_F(HeldInputEndToEnd,
       TheCloseBoxOnAReadOnlyFileLetsGoAtOnceStopsReadingThePadAndSaysSoInOneBox) {
  enum class Antwort { Benutzer, Signal };
  for (const Antwort antwort : {Antwort::Benutzer, Antwort::Signal}) {
    SCOPED_TRACE(antwort == Antwort::Benutzer ? "answered" : "SIGTERM");
    pid_t waechter = -1;
    ASSERT_NO_FATAL_FAILURE(aGehalten(waechter));
    ReadOnlyFile nurLesbar(programm->ordner() / "Belegung.qmb");
    if (nurLesbar.writable())
      GTEST_SKIP() << "the file system cannot keep the superuser from writing";

    programm->schliessen(lauf);
    EXPECT_TRUE(warten([&] { return !unten(XK_a); }, 1s));
    const Fenster box = programm->meldung();
    ASSERT_NE(box, 0u) << programm->protokoll();
    EXPECT_TRUE(programm->verschwunden(lauf, 1s)) << "the run window stays under the box";
    // Let go and pressed again at the pad while the box waits.
    programm->pad({});
    programm->pad(knoepfe({0}));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(nichtsUnten());

    if (antwort == Antwort::Benutzer) {
      ASSERT_TRUE(programm->antworten(box, XK_Return));
      EXPECT_EQ(programm->meldung(1s), 0u) << "one box for both tables";
      EXPECT_NE(programm->fenster("Tolvani"), 0u);
      EXPECT_TRUE(nichtsUnten());
      programm->pad({});
      beenden();
    } else {
      programm->signal(SIGTERM);
      EXPECT_EQ(programm->ende(5s), 0) << programm->protokoll();
      EXPECT_FALSE(laeuft(waechter));
    }
    EXPECT_EQ(gespeichert("Sensible", "Wiederholrate"), 9999);
  }
}

// A run writes only what the user changed: on a file that cannot be written, one that
// changes nothing starts and stops without a word, the scheme's first run too, before its
// stick lines were ever stored.
TEST_F(HeldInputEndToEnd, ARunThatChangesNothingStartsAndStopsOnAReadOnlyFileWithoutABox) {
  ASSERT_NO_FATAL_FAILURE(schemaAnlegen(0));
  setzen("tblTastatur", "Funktion", 1);
  ReadOnlyFile nurLesbar(programm->ordner() / "Belegung.qmb");
  if (nurLesbar.writable())
    GTEST_SKIP() << "the file system cannot keep the superuser from writing";

  ASSERT_NO_FATAL_FAILURE(starten());
  EXPECT_EQ(programm->meldung(1s), 0u);
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_EQ(programm->meldung(1s), 0u);
  beenden();
}

TEST_F(HeldInputEndToEnd, AfterACleanEndNoGuardianIsLeft) {
  const pid_t waechter = programm->waechter();
  ASSERT_GT(waechter, 0);
  beenden();
  EXPECT_FALSE(laeuft(waechter));
}

// The presses of a key as an X client counts them, and its releases that are no part
// of a repeat.
struct Druecke {
  std::vector<unsigned long> zeiten;
  int loslassen = 0;
  bool loslassenZuletzt = false;
};

Druecke zaehlen(const std::vector<XTestClient::Event>& alle, unsigned keycode) {
  std::vector<XTestClient::Event> taste;
  for (const auto& e : alle)
    if ((e.type == XTestClient::Type::KeyPress || e.type == XTestClient::Type::KeyRelease) &&
        e.keycode == keycode)
      taste.push_back(e);
  Druecke d;
  for (std::size_t i = 0; i < taste.size(); ++i) {
    if (taste[i].type == XTestClient::Type::KeyPress) {
      d.zeiten.push_back(taste[i].time);
      continue;
    }
    if (i + 1 < taste.size() && XTestClient::repeat(taste[i], taste[i + 1])) continue;
    ++d.loslassen;
    d.loslassenZuletzt = i + 1 == taste.size();
  }
  return d;
}

// The server's own repeat off for the test, as it was afterwards: other tests share the display.
class OhneServerWiederholung {
 public:
  explicit OhneServerWiederholung(XTestClient& client)
      : client_(client), vorher_(client.autoRepeat()) {
    client_.setAutoRepeat(false);
  }
  ~OhneServerWiederholung() { client_.setAutoRepeat(vorher_); }
  OhneServerWiederholung(const OhneServerWiederholung&) = delete;
  OhneServerWiederholung& operator=(const OhneServerWiederholung&) = delete;

 private:
  XTestClient& client_;
  bool vorher_;
};

TEST_F(HeldInputEndToEnd, TheSchemesRepeatReachesAClientAtItsIntervalAsTheServersOwnRepeatDoes) {
  OhneServerWiederholung aus(client);
  struct Fall {
    const char* name;
    int wiederholrate;
    TestPadZustand pad;
    unsigned long keysym;
    bool wiederholt;
  };
  // A d-pad key sits in repeat slot 0, which the evaluation empties while no pad button is down.
  const Fall faelle[] = {
      {"a button at 100 ms", 100, knoepfe({0}), XK_a, true},
      {"a button at 0", 0, knoepfe({0}), XK_a, false},
      {"the d-pad alone", 100, knoepfe({}, kHutOben), XK_w, false},
      {"the d-pad with a button down", 100, knoepfe({2}, kHutOben), XK_w, true},
  };
  ASSERT_NO_FATAL_FAILURE(schemaAnlegen(0));
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    setzen("Sensible", "Wiederholrate", fall.wiederholrate);
    ASSERT_NO_FATAL_FAILURE(starten());
    programm->pad(fall.pad);
    ASSERT_TRUE(warten([&] { return unten(fall.keysym); }));
    // Held for a good 0.9 s: presses at 0, 100, ... 900 ms.
    std::this_thread::sleep_for(950ms);
    programm->pad({});
    ASSERT_TRUE(warten([&] { return !unten(fall.keysym); }));
    const Druecke d = zaehlen(client.collect(), client.keycodeFor(fall.keysym));
    programm->schliessen(lauf);
    ASSERT_TRUE(programm->verschwunden(lauf));

    if (fall.wiederholt) {
      EXPECT_GE(d.zeiten.size(), 9u);
      EXPECT_LE(d.zeiten.size(), 10u);
      for (std::size_t i = 1; i < d.zeiten.size(); ++i) {
        EXPECT_GE(d.zeiten[i] - d.zeiten[i - 1], 75u) << i;
        EXPECT_LE(d.zeiten[i] - d.zeiten[i - 1], 125u) << i;
      }
    } else {
      EXPECT_EQ(d.zeiten.size(), 1u);
    }
    EXPECT_EQ(d.loslassen, 1);
    EXPECT_TRUE(d.loslassenZuletzt);
  }
  beenden();
}

TEST_F(HeldInputEndToEnd, ShortPressesArriveEachOne) {
  // The program reads the pad only when its device node has news: each press and each
  // release, as short as two ticks and at every phase of the tick, must still make one.
  // (One tick is the least that can be seen, but only where no tick ever comes late.)
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  constexpr int kDruecke = 20;
  for (int i = 0; i < kDruecke; ++i) {
    programm->pad(knoepfe({0}));
    std::this_thread::sleep_for(10ms);
    programm->pad({});
    std::this_thread::sleep_for(10ms + std::chrono::microseconds(700 * i % 5000));
  }
  ASSERT_TRUE(warten([&] { return !unten(XK_a); }));
  std::vector<std::string> erwartet;
  for (int i = 0; i < kDruecke; ++i) erwartet.insert(erwartet.end(), {"KeyPress a", "KeyRelease a"});
  EXPECT_EQ(XTestClient::texts(client.collect()), erwartet);
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  beenden();
}

TEST(XConnectionEndToEnd, ALostDisplayIsSaidInOneLineAndEndsTheProgram) {
  OwnXServer anzeige;
  const ScopedEnv display("DISPLAY", anzeige.name());
  ProgramDriver programm;
  ASSERT_TRUE(programm.meldungBestaetigen()) << programm.protokoll();
  ASSERT_NE(programm.fenster("Tolvani"), 0u) << programm.protokoll();
  const pid_t waechter = programm.waechter();
  ASSERT_GT(waechter, 0);

  programm.anzeigeSchliessen();
  anzeige.beenden();
  EXPECT_EQ(programm.ende(5s), 1);
  const std::string protokoll = programm.protokoll();
  std::size_t zeilen = 0;
  for (auto at = protokoll.find(platform::kXConnectionLost); at != std::string::npos;
       at = protokoll.find(platform::kXConnectionLost, at + 1))
    ++zeilen;
  EXPECT_EQ(zeilen, 1u) << protokoll;
  EXPECT_EQ(protokoll.find("X11"), std::string::npos) << protokoll;
  EXPECT_TRUE(warten([&] { return !laeuft(waechter); }, 1s));
}

// The same when the injector's own connection is the first to notice: a run that keeps
// sending once the display is gone.
TEST(XConnectionEndToEnd, TheInjectorNoticingFirstSaysTheSameLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        OwnXServer anzeige;
        const ScopedEnv display("DISPLAY", anzeige.name());
        std::signal(SIGPIPE, SIG_IGN);  // as the program does
        platform::XTestInjector injector;
        platform::endOnLostXConnection();
        anzeige.beenden();
        for (bool up = false;; up = !up) injector.key({65, 0x1E, up, false});
      },
      ::testing::ExitedWithCode(1), platform::kXConnectionLost);
}

}  // namespace
}  // namespace tolvani::e2e
