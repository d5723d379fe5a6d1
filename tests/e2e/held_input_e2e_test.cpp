// Held input never outlives the program, whatever ends it, and the scheme's key
// repeat reaches X clients as the server's own repeat does: the installed program
// with the test pad, an X client that records what arrives, and the X server asked
// what it holds down.

#include <X11/keysym.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/guardian.h"
#include "platform/linux/signal_watch.h"
#include "platform/linux/x_connection_loss.h"
#include "platform/linux/xtest_injector.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/filter_settings.h"
#include "tests/e2e/held_input_fixture.h"
#include "tests/e2e/own_x_server.h"
#include "tests/support/read_only_file.h"
#include "tests/e2e/scoped_env.h"
#include "tests/e2e/stalls.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;
using platform::Guardian;
using tests::TestPadZustand;

TEST_F(HeldInputEndToEnd, ASignalStopsTheRunAsItsCloseBoxAndTheProgramEndsWithStatusZero) {
  const std::pair<const char*, int> signalList[] = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& [name, nummer] : signalList) {
    SCOPED_TRACE(name);
    pid_t guardian = -1;
    ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));

    programm->signal(nummer);
    EXPECT_EQ(programm->end(5s), 0) << programm->protokoll();
    EXPECT_TRUE(client.keysDown().empty());
    // The stop writes back what the scroll bar holds.
    EXPECT_EQ(saved("Sensible", "Wiederholrate"), 500);
    // The guardian lets go of what the goodbye names, then ends.
    EXPECT_TRUE(warten([&] { return !isRunning(guardian); }));
  }
}

// Ctrl+\ (SIGQUIT) is the way out that asks nothing of the program.
TEST_F(HeldInputEndToEnd, KilledCrashedOrQuitTheProgramLeavesNothingDownItsGuardianLetsGo) {
  const std::pair<const char*, int> signalList[] = {
      {"SIGKILL", SIGKILL}, {"SIGSEGV", SIGSEGV}, {"SIGQUIT", SIGQUIT}};
  for (const auto& [name, nummer] : signalList) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
    programm->pad(knoepfe({0, 1}));
    ASSERT_TRUE(
        warten([&] { return bottom(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
    const pid_t waechter = programm->waechter();
    ASSERT_GT(waechter, 0);

    programm->signal(nummer);
    EXPECT_TRUE(warten([&] { return nichtsUnten() && !isRunning(waechter); }, 1s))
        << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
    EXPECT_EQ(programm->signalEnde(), nummer);
  }
}

// "Umschalt" and "Umschalt links" (and the pairs of Strg and Alt) are one X keycode: held
// by two pad buttons, the key stays down until the last of them lets go, and a kill leaves
// it up.
TEST_F(HeldInputEndToEnd, TwoButtonsOnOneKeycodeHoldItUntilTheLastLetsGo) {
  struct Pair {
    int key, sameKey;
    unsigned long keysym;
    std::string name;
  };
  const Pair pairs[] = {{16, 160, XK_Shift_L, "Shift_L"},
                        {17, 162, XK_Control_L, "Control_L"},
                        {18, 164, XK_Alt_L, "Alt_L"}};
  ASSERT_NO_FATAL_FAILURE(schemaAnlegen(0));
  for (int i = 0; i < 3; ++i) {
    set("tblTastatur", "btn" + std::to_string(2 * i + 1),
        "1," + std::to_string(pairs[i].key) + ",0-0-0");
    set("tblTastatur", "btn" + std::to_string(2 * i + 2),
        "1," + std::to_string(pairs[i].sameKey) + ",0-0-0");
  }
  ASSERT_NO_FATAL_FAILURE(startRun());
  for (int i = 0; i < 3; ++i) {
    const int a = 2 * i;
    const int b = 2 * i + 1;
    for (const int last : {a, b}) {
      SCOPED_TRACE(testing::Message() << pairs[i].key << "/" << pairs[i].sameKey << ", button "
                                      << last << " lets go last");
      programm->pad(knoepfe({a}));
      ASSERT_TRUE(warten([&] { return bottom(pairs[i].keysym); }));
      programm->pad(knoepfe({a, b}));
      std::this_thread::sleep_for(50ms);
      programm->pad(knoepfe({last}));
      std::this_thread::sleep_for(100ms);
      EXPECT_TRUE(bottom(pairs[i].keysym)) << "let go while a button still holds it";
      programm->pad({});
      ASSERT_TRUE(warten([&] { return !bottom(pairs[i].keysym); }));
      EXPECT_EQ(
          XTestClient::texts(client.collect()),
          (std::vector<std::string>{"KeyPress " + pairs[i].name, "KeyRelease " + pairs[i].name}));
    }
  }
  // All three held by both of their buttons, then by one: a kill lets go of them.
  programm->pad(knoepfe({0, 1, 2, 3, 4, 5}));
  std::this_thread::sleep_for(50ms);
  programm->pad(knoepfe({1, 2, 5}));
  ASSERT_TRUE(warten([&] { return client.keysDown().size() == 3; }));
  killLeavesNothingDown();
}

// The end by a signal writes the settings after it let go, and a box would wait for no
// one: while another program holds the file locked, the write waits for it and fails.
TEST_F(HeldInputEndToEnd,
       ASignalWhileAnotherProgramLocksTheFileLetsGoAtOnceAndSaysTheFailureOnStderr) {
  pid_t guardian = -1;
  ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));
  auto other = lockedElsewhere();

  programm->signal(SIGTERM);
  EXPECT_TRUE(warten([&] { return !bottom(XK_a); }, 1s));
  EXPECT_EQ(programm->end(5s), 0) << programm->protokoll();
  // The guardian lets go of what the goodbye names, then ends.
  EXPECT_TRUE(warten([&] { return !isRunning(guardian); }));
  EXPECT_TRUE(nichtsUnten());
  const std::vector<std::string> lines = logLines(store::kRepeatNotSaved);
  ASSERT_EQ(lines.size(), 1u) << programm->protokoll();
  EXPECT_NE(lines[0].find(platform::faultSentence(platform::FileFault::Busy)), std::string::npos) << lines[0];
  other.execute("COMMIT");
  EXPECT_EQ(saved("Sensible", "Wiederholrate"), 9999);
}

// A second signal ends the program at once, also while the end of the first one waits.
TEST_F(HeldInputEndToEnd, ASecondSignalEndsTheProgramAtOnceWhileTheFirstOnesEndWaits) {
  const std::pair<const char*, int> secondSignals[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
  for (const auto& [name, number] : secondSignals) {
    SCOPED_TRACE(name);
    pid_t guardian = -1;
    ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));
    auto other = lockedElsewhere();

    programm->signal(SIGTERM);
    ASSERT_TRUE(warten([&] { return !bottom(XK_a); }, 1s));
    programm->signal(number);
    // Ended inside the second signal's handler, not by the first one's end.
    EXPECT_EQ(programm->end(1s), platform::SignalWatch::exitStatus(number))
        << programm->protokoll();
    EXPECT_TRUE(warten([&] { return !isRunning(guardian); }, 1s));
    EXPECT_TRUE(nichtsUnten());
    other.execute("COMMIT");
  }
}

// The run's close box on a file that cannot be written: the run lets go and stops reading
// the pad before it says, in one box, that its settings could not be written. Whoever
// answers that box, the user or a logout's signal, nothing more comes of the run.
TEST_F(HeldInputEndToEnd,
       TheCloseBoxOnAReadOnlyFileLetsGoAtOnceStopsReadingThePadAndSaysSoInOneBox) {
  enum class Reply { User, Signal };
  for (const Reply reply : {Reply::User, Reply::Signal}) {
    SCOPED_TRACE(reply == Reply::User ? "answered" : "SIGTERM");
    pid_t guardian = -1;
    ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));
    tests::ReadOnlyFile readOnly(programm->programFolder() / "Belegung.qmb");
    if (readOnly.writable())
      GTEST_SKIP() << "the file system cannot keep the superuser from writing";

    programm->schliessen(lauf);
    EXPECT_TRUE(warten([&] { return !bottom(XK_a); }, 1s));
    const WindowId box = programm->meldung();
    ASSERT_NE(box, 0u) << programm->protokoll();
    EXPECT_TRUE(programm->verschwunden(lauf, 1s)) << "the run window stays under the box";
    // Let go and pressed again at the pad while the box waits.
    programm->pad({});
    programm->pad(knoepfe({0}));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(nichtsUnten());

    if (reply == Reply::User) {
      ASSERT_TRUE(programm->antworten(box, XK_Return));
      EXPECT_EQ(programm->meldung(1s), 0u) << "one box for both tables";
      EXPECT_NE(programm->window("Tolvani"), 0u);
      EXPECT_TRUE(nichtsUnten());
      programm->pad({});
      beenden();
    } else {
      programm->signal(SIGTERM);
      EXPECT_EQ(programm->end(5s), 0) << programm->protokoll();
      // The guardian lets go of what the goodbye names, then ends.
      EXPECT_TRUE(warten([&] { return !isRunning(guardian); }));
    }
    EXPECT_EQ(saved("Sensible", "Wiederholrate"), 9999);
  }
}

// The close box while another program holds the file: the keys go up and the run window
// leaves the screen at once, while the write waits for the file; then one box says what
// could not be saved.
TEST_F(HeldInputEndToEnd, TheCloseBoxWhileAnotherProgramLocksTheFileLeavesTheScreenBeforeTheWriteWaits) {
  pid_t guardian = -1;
  ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));
  auto other = lockedElsewhere();
  const auto closed = std::chrono::steady_clock::now();
  programm->schliessen(lauf);
  EXPECT_TRUE(warten([&] { return !bottom(XK_a); }, 1s));
  EXPECT_TRUE(programm->verschwunden(lauf, 1s)) << "the run window stays while the write waits";
  const WindowId box = programm->meldung();
  ASSERT_NE(box, 0u) << programm->protokoll();
  // The write waited for the file before it gave up.
  EXPECT_GE(std::chrono::steady_clock::now() - closed, 1s);
  EXPECT_TRUE(programm->antworten(box, XK_Return));
  EXPECT_EQ(programm->meldung(1s), 0u) << "one box for both tables";
  other.execute("COMMIT");
  EXPECT_EQ(saved("Sensible", "Wiederholrate"), 9999);
  EXPECT_NE(programm->window("Tolvani"), 0u);
  beenden();
}

// A run writes only what the user changed: on a file that cannot be written, one that
// changes nothing starts and stops without a word, the scheme's first run too, before its
// stick lines were ever stored.
TEST_F(HeldInputEndToEnd, ARunThatChangesNothingStartsAndStopsOnAReadOnlyFileWithoutABox) {
  ASSERT_NO_FATAL_FAILURE(schemaAnlegen(0));
  set("tblTastatur", "Funktion", 1);
  tests::ReadOnlyFile readOnly(programm->programFolder() / "Belegung.qmb");
  if (readOnly.writable())
    GTEST_SKIP() << "the file system cannot keep the superuser from writing";

  ASSERT_NO_FATAL_FAILURE(startRun());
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
  // The program does not wait for it: the goodbye ends it.
  EXPECT_TRUE(warten([&] { return !isRunning(waechter); }, 1s));
}

// A guardian that dies is replaced at once and told what is down: a kill of the program
// afterwards leaves nothing down.
TEST_F(HeldInputEndToEnd, AKilledGuardianIsReplacedWithinASecondAndToldWhatIsDown) {
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  programm->pad(knoepfe({0, 1}));
  ASSERT_TRUE(
      warten([&] { return bottom(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
  for (int i = 0; i < 2; ++i) {
    const pid_t old = programm->waechter();
    ASSERT_GT(old, 0);
    ASSERT_EQ(kill(old, SIGKILL), 0);
    EXPECT_TRUE(warten(
        [&] {
          const pid_t replacement = programm->waechter();
          return replacement > 0 && replacement != old && isRunning(replacement);
        },
        1s))
        << "replacement " << i;
  }
  EXPECT_TRUE(bottom(XK_a));
  killLeavesNothingDown();
}

// The installed guardian replaced by a script that runs body in the program's folder, where
// the real guardian is echt/tolvani-guard.
void scriptGuardian(const std::filesystem::path& folder, const std::string& body) {
  std::filesystem::create_directory(folder / "echt");
  std::filesystem::rename(folder / platform::kGuardianName,
                          folder / "echt" / platform::kGuardianName);
  std::ofstream(folder / platform::kGuardianName) << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
                                                  << body << "\n";
  std::filesystem::permissions(folder / platform::kGuardianName, std::filesystem::perms::owner_all);
}

// The lines a script guardian wrote into the file "starts" of the program's folder.
std::vector<std::string> starts(const ProgramDriver& programm) {
  std::ifstream in(programm.programFolder() / "starts");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A scheme whose pad button 0 types "a", made in the main window and started, with "a" held:
// a kill of the program then leaves nothing down, since a real guardian lets go of it.
void killWhileHoldingA(ProgramDriver& programm, XTestClient& client) {
  const WindowId haupt = programm.window("Tolvani");
  ASSERT_NE(haupt, 0u) << programm.protokoll();
  ASSERT_TRUE(haupt::schemaAnlegen(programm, haupt, "Ende")) << programm.protokoll();
  {
    auto db =
        platform::Database::openExisting((programm.programFolder() / "Belegung.qmb").string());
    auto row = db.select("tblTastatur", {{"Schemaname", "Ende"}});
    if (row.eof()) {
      db.insert("tblTastatur", {{"Schemaname", "Ende"}, {"btn1", "1,65,0-0-0"}});
    } else {
      row.set("btn1", "1,65,0-0-0");
      row.update();
    }
  }
  programm.klicken(haupt, centre(haupt::schemaStarten()));
  ASSERT_NE(programm.window("Schema gestartet"), 0u) << programm.protokoll();
  client.focus();
  programm.pad(knoepfe({0}));
  const unsigned a = client.keycodeFor(XK_a);
  const auto down = [&] {
    const auto keys = client.keysDown();
    return std::find(keys.begin(), keys.end(), a) != keys.end();
  };
  ASSERT_TRUE(warten(down));
  programm.signal(SIGKILL);
  EXPECT_TRUE(warten([&] { return !down(); })) << "the real guardian let go";
  EXPECT_EQ(programm.signalEnde(), SIGKILL);
}

// A guardian that ends when nobody asked it to, with whatever status, is replaced as a
// killed one is: the installed guardian here is a script that ends so the first time and
// runs the real one from then on. A kill of the program afterwards leaves nothing down.
TEST(GuardianEndToEnd, AGuardianThatEndsUnaskedIsReplacedWhateverItsStatus) {
  for (const char* status : {"0", "2", "127"}) {
    SCOPED_TRACE(std::string("status ") + status);
    XTestClient client;
    ProgramDriver programm([&](const std::filesystem::path& folder) {
      scriptGuardian(folder, std::string("if [ ! -e geendet ]; then touch geendet; exit ") +
                                 status + "; fi\nexec echt/" + platform::kGuardianName);
    });
    ASSERT_TRUE(programm.meldungBestaetigen()) << programm.protokoll();
    EXPECT_TRUE(
        warten([&] { return std::filesystem::exists(programm.programFolder() / "geendet"); }));
    EXPECT_TRUE(warten([&] { return programm.waechter() > 0; })) << programm.protokoll();
    ASSERT_NO_FATAL_FAILURE(killWhileHoldingA(programm, client));
    EXPECT_EQ(programm.protokoll().find(platform::kNoGuardian), std::string::npos) << programm.protokoll();
  }
}

// A guardian killed at every start (by an out-of-memory killer, by a sandbox) cannot run:
// the user is told once, and it is started again after pauses that grow, not without end,
// so that once it can run, it does. The installed guardian here is a script that notes its
// start and kills itself while the file "toeten" is there, and runs the real one once not.
TEST(GuardianEndToEnd,
     AGuardianKilledAtEveryStartIsSaidOnceStartedAFewTimesAMinuteAndRunsOnceItCan) {
  XTestClient client;
  ProgramDriver programm([](const std::filesystem::path& folder) {
    scriptGuardian(folder,
                   std::string("echo $$ >> starts\nif [ -e toeten ]; then kill -KILL $$; fi\n") +
                       "exec echt/" + platform::kGuardianName);
    std::ofstream(folder / "toeten");
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  const WindowId notice = programm.meldung();
  ASSERT_NE(notice, 0u) << programm.protokoll();
  EXPECT_EQ(occurrences(programm.protokoll(), platform::kNoGuardian), 1u) << programm.protokoll();
  EXPECT_TRUE(programm.antworten(notice, XK_Return));
  // Started at once as often as an early end may be chance, then after 1 s and 2 s more.
  std::this_thread::sleep_for(Guardian::kFirstPause * 4);
  const std::size_t tried = starts(programm).size();
  EXPECT_GE(tried, static_cast<std::size_t>(Guardian::kMostEarlyEnds + 1));
  EXPECT_LE(tried, static_cast<std::size_t>(Guardian::kMostEarlyEnds + 3));

  std::filesystem::remove(programm.programFolder() / "toeten");
  EXPECT_TRUE(warten([&] { return programm.waechter() > 0 && starts(programm).size() > tried; }));
  ASSERT_NO_FATAL_FAILURE(killWhileHoldingA(programm, client));
  EXPECT_EQ(occurrences(programm.protokoll(), platform::kNoGuardian), 1u) << programm.protokoll();
}

// A guardian that closes its end of the channel and the page and lives on guards nothing: it
// is ended and reaped without being waited for, so the program goes on, tells the user once
// that none can run when each does so, and a signal ends it as ever. The installed guardian
// here is a script that does so and lives as long as the program.
TEST(GuardianEndToEnd, AGuardianThatClosesItsChannelAndLivesOnNeverHoldsUpTheProgram) {
  ProgramDriver programm([](const std::filesystem::path& folder) {
    scriptGuardian(folder,
                   "echo $$ >> starts\nexec 3>&- 4>&-\n"
                   "while kill -0 $PPID 2>/dev/null; do sleep 0.1; done");
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  const WindowId notice = programm.meldung();
  ASSERT_NE(notice, 0u) << programm.protokoll();
  EXPECT_TRUE(programm.antworten(notice, XK_Return));
  EXPECT_GE(starts(programm).size(), static_cast<std::size_t>(Guardian::kMostEarlyEnds));
  // Each one is gone, and none waits to be reaped.
  EXPECT_TRUE(warten([&] {
    const auto started = starts(programm);
    return std::none_of(started.begin(), started.end(), [](const std::string& process) {
      return std::filesystem::exists("/proc/" + process);
    });
  }));
  programm.signal(SIGTERM);
  EXPECT_EQ(programm.end(), 0) << programm.protokoll();
  EXPECT_EQ(occurrences(programm.protokoll(), platform::kNoGuardian), 1u) << programm.protokoll();
}

// A stopped guardian reads nothing: the program goes on all the same, and once the guardian
// goes on after the program was killed, it lets go of what was down at the end, whatever it
// missed meanwhile.
TEST_F(HeldInputEndToEnd, AStoppedGuardianNeverHoldsUpTheProgramAndKnowsTheLatest) {
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  const pid_t guardian = programm->waechter();
  ASSERT_GT(guardian, 0);
  ASSERT_EQ(kill(guardian, SIGSTOP), 0);
  // Whatever fails below, a guardian left stopped would hold the next test's input down.
  const std::unique_ptr<const pid_t, void (*)(const pid_t*)> resume(
      &guardian, [](const pid_t* p) { kill(*p, SIGCONT); });
  // "a" toggled every 10 ms for 3 s, then held.
  constexpr int kPresses = 300;
  for (int i = 0; i < kPresses; ++i) {
    programm->pad(knoepfe({0}));
    std::this_thread::sleep_for(5ms);
    programm->pad({});
    std::this_thread::sleep_for(5ms);
  }
  programm->pad(knoepfe({0, 1}));
  EXPECT_TRUE(
      warten([&] { return bottom(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
  // Keys reached X all along.
  const auto arrived = XTestClient::texts(client.collect());
  EXPECT_GT(std::count(arrived.begin(), arrived.end(), "KeyPress a"), kPresses / 2);

  programm->signal(SIGKILL);
  EXPECT_EQ(programm->signalEnde(), SIGKILL);
  EXPECT_TRUE(bottom(XK_a)) << "the stopped guardian let go";
  ASSERT_EQ(kill(guardian, SIGCONT), 0);
  EXPECT_TRUE(warten([&] { return nichtsUnten(); }, 2s))
      << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
  EXPECT_TRUE(warten([&] { return !isRunning(guardian); }));
}

// The channel is a socket pair: neither end can be opened through /proc, and the
// guardian holds nothing of the program's but its end.
TEST_F(HeldInputEndToEnd, NoOtherProcessCanWriteIntoTheGuardiansChannel) {
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  const pid_t guardian = programm->waechter();
  ASSERT_GT(guardian, 0);
  int sockets = 0;
  for (const pid_t process : {programm->pid(), guardian}) {
    for (const auto& fd :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd")) {
      std::error_code error;
      const auto target = std::filesystem::read_symlink(fd.path(), error);
      if (error || !target.string().starts_with("socket:")) continue;
      ++sockets;
      const int opened = open(fd.path().c_str(), O_WRONLY | O_NONBLOCK);
      EXPECT_LT(opened, 0) << fd.path() << " " << target;
      if (opened >= 0) {
        EXPECT_EQ(write(opened, "x", 1), 1);
        close(opened);
      }
    }
  }
  // The channel's two ends and the X connections.
  EXPECT_GE(sockets, 4);
  std::vector<int> beyond;
  for (const auto& fd :
       std::filesystem::directory_iterator("/proc/" + std::to_string(guardian) + "/fd"))
    if (const int number = std::stoi(fd.path().filename()); number > platform::kGuardChannel)
      beyond.push_back(number);
  EXPECT_EQ(beyond.size(), 1u) << "the guardian's own X connection only";

  programm->pad(knoepfe({0}));
  ASSERT_TRUE(warten([&] { return bottom(XK_a); }));
  killLeavesNothingDown();
}

// A guardian that dies when its program is gone cannot be replaced: the user is told once,
// in a box that leaves the run going.
TEST_F(HeldInputEndToEnd, WhenNoGuardianCanBeStartedAgainTheUserIsToldOnceAndTheRunGoesOn) {
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  const pid_t guardian = programm->waechter();
  ASSERT_GT(guardian, 0);
  std::filesystem::remove(programm->programFolder() / platform::kGuardianName);
  ASSERT_EQ(kill(guardian, SIGKILL), 0);
  const WindowId notice = programm->meldung(2s);
  EXPECT_NE(notice, 0u);
  EXPECT_EQ(occurrences(programm->protokoll(), platform::kNoGuardian), 1u);
  EXPECT_EQ(programm->waechter(), -1);
  client.focus();
  programm->pad(knoepfe({0}));
  EXPECT_TRUE(warten([&] { return bottom(XK_a); }));
  programm->pad({});
  EXPECT_TRUE(warten([&] { return !bottom(XK_a); }));
  EXPECT_TRUE(programm->antworten(notice, XK_Return));
  EXPECT_EQ(occurrences(programm->protokoll(), platform::kNoGuardian), 1u);
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  beenden();
}

TEST_F(HeldInputEndToEnd, ShortPressesArriveEachOne) {
  // The program reads the pad only when its device node has news: each press and each
  // release, as short as two ticks and at every phase of the tick, must still make one.
  // (One tick is the least that can be seen, but only where no tick ever comes late.)
  // A machine that held the program's timers back for all of a press but one tick lets the
  // program miss it, as it would miss a real pad's: such a press, or such a gap between
  // two, may be lost, and no other. The machine's own timer, the X server's answers and the
  // program's own looks at the pad show how long it held things back.
  using Clock = Stalls::Clock;
  constexpr auto kTick = 5ms;
  ASSERT_NO_FATAL_FAILURE(frischGestartet(0));
  constexpr int kDruecke = 20;
  Stalls stalls(*programm);
  // When the pad changed: down, up, down, up, ...
  std::vector<Clock::time_point> changes;
  for (int i = 0; i < kDruecke; ++i) {
    changes.push_back(Clock::now());
    programm->pad(knoepfe({0}));
    std::this_thread::sleep_for(10ms);
    changes.push_back(Clock::now());
    programm->pad({});
    std::this_thread::sleep_for(10ms + std::chrono::microseconds(700 * i % 5000));
  }
  changes.push_back(Clock::now());
  stalls.stop();
  ASSERT_TRUE(warten([&] { return !bottom(XK_a); }));
  int swallowable = 0;
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
    const auto span = std::chrono::duration<double, std::milli>(changes[i + 1] - changes[i] - kTick);
    // The tick that should have seen the change may have been due a tick before it.
    if (stalls.within(changes[i] - kTick, changes[i + 1]) >= span.count()) ++swallowable;
  }
  const auto arrived = XTestClient::texts(client.collect());
  const int presses = static_cast<int>(std::count(arrived.begin(), arrived.end(), "KeyPress a"));
  EXPECT_GE(presses, kDruecke - swallowable)
      << swallowable << " presses or gaps the machine stalled the timers through";
  std::vector<std::string> erwartet;
  for (int i = 0; i < std::min(presses, kDruecke); ++i)
    erwartet.insert(erwartet.end(), {"KeyPress a", "KeyRelease a"});
  EXPECT_EQ(arrived, erwartet);
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  beenden();
}

TEST(GuardianEndToEnd, WithoutItsGuardianTheProgramSaysSoOnceAndStarts) {
  XTestClient client;
  ProgramDriver programm([](const std::filesystem::path& folder) {
    std::filesystem::remove(folder / platform::kGuardianName);
  });
  // This notice and that of the fresh scheme database, which is modal: it is answered first.
  ASSERT_TRUE(warten([&] { return programm.messageBoxes().size() == 2; })) << programm.protokoll();
  for (const auto box : programm.messageBoxes()) {
    programm.fokus(box);
    programm.key(XK_Return);
  }
  for (const auto box : programm.messageBoxes()) EXPECT_TRUE(programm.antworten(box, XK_Return));
  EXPECT_TRUE(programm.messageBoxes().empty());
  EXPECT_NE(programm.window("Tolvani"), 0u) << programm.protokoll();
  EXPECT_EQ(programm.waechter(), -1);
  EXPECT_EQ(occurrences(programm.protokoll(), platform::kNoGuardian), 1u) << programm.protokoll();
}

TEST(XConnectionEndToEnd, ALostDisplayIsSaidInOneLineAndEndsTheProgram) {
  OwnXServer xServer;
  const ScopedEnv display("DISPLAY", xServer.name());
  ProgramDriver programm;
  ASSERT_TRUE(programm.meldungBestaetigen()) << programm.protokoll();
  ASSERT_NE(programm.window("Tolvani"), 0u) << programm.protokoll();
  const pid_t waechter = programm.waechter();
  ASSERT_GT(waechter, 0);

  programm.anzeigeSchliessen();
  xServer.beenden();
  EXPECT_EQ(programm.end(5s), 1);
  const std::string protokoll = programm.protokoll();
  std::size_t rows = 0;
  for (auto at = protokoll.find(platform::kXConnectionLost); at != std::string::npos;
       at = protokoll.find(platform::kXConnectionLost, at + 1))
    ++rows;
  EXPECT_EQ(rows, 1u) << protokoll;
  EXPECT_EQ(protokoll.find("X11"), std::string::npos) << protokoll;
  EXPECT_TRUE(warten([&] { return !isRunning(waechter); }, 1s));
}

// The same when the injector's own connection is the first to notice: a run that keeps
// sending once the display is gone.
TEST(XConnectionEndToEnd, TheInjectorNoticingFirstSaysTheSameLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        OwnXServer xServer;
        const ScopedEnv display("DISPLAY", xServer.name());
        std::signal(SIGPIPE, SIG_IGN);  // as the program does
        platform::XTestInjector injector;
        platform::endOnLostXConnection();
        xServer.beenden();
        for (bool up = false;; up = !up) injector.key({65, 0x1E, up, false});
      },
      ::testing::ExitedWithCode(1), platform::kXConnectionLost);
}

}  // namespace
}  // namespace tolvani::e2e
