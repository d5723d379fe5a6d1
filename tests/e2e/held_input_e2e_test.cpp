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
using tests::TestPadState;

TEST_F(HeldInputEndToEnd, ASignalStopsTheRunAsItsCloseBoxAndTheProgramEndsWithStatusZero) {
  const std::pair<const char*, int> signalList[] = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& [name, number] : signalList) {
    SCOPED_TRACE(name);
    pid_t guardian = -1;
    ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));

    program->signal(number);
    EXPECT_EQ(program->end(5s), 0) << program->log();
    EXPECT_TRUE(client.keysDown().empty());
    // The stop writes back what the scroll bar holds.
    EXPECT_EQ(saved("Sensible", "Wiederholrate"), 500);
    // The guardian lets go of what the goodbye names, then ends.
    EXPECT_TRUE(wait([&] { return !isRunning(guardian); }));
  }
}

// Ctrl+\ (SIGQUIT) is the way out that asks nothing of the program.
TEST_F(HeldInputEndToEnd, KilledCrashedOrQuitTheProgramLeavesNothingDownItsGuardianLetsGo) {
  const std::pair<const char*, int> signalList[] = {
      {"SIGKILL", SIGKILL}, {"SIGSEGV", SIGSEGV}, {"SIGQUIT", SIGQUIT}};
  for (const auto& [name, number] : signalList) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
    program->pad(buttons({0, 1}));
    ASSERT_TRUE(
        wait([&] { return isDown(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
    const pid_t guardian = program->guardian();
    ASSERT_GT(guardian, 0);

    program->signal(number);
    EXPECT_TRUE(wait([&] { return nothingDown() && !isRunning(guardian); }, 1s))
        << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
    EXPECT_EQ(program->signalEnd(), number);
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
  ASSERT_NO_FATAL_FAILURE(createScheme(0));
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
      program->pad(buttons({a}));
      ASSERT_TRUE(wait([&] { return isDown(pairs[i].keysym); }));
      program->pad(buttons({a, b}));
      std::this_thread::sleep_for(50ms);
      program->pad(buttons({last}));
      std::this_thread::sleep_for(100ms);
      EXPECT_TRUE(isDown(pairs[i].keysym)) << "let go while a button still holds it";
      program->pad({});
      ASSERT_TRUE(wait([&] { return !isDown(pairs[i].keysym); }));
      EXPECT_EQ(
          XTestClient::texts(client.collect()),
          (std::vector<std::string>{"KeyPress " + pairs[i].name, "KeyRelease " + pairs[i].name}));
    }
  }
  // All three held by both of their buttons, then by one: a kill lets go of them.
  program->pad(buttons({0, 1, 2, 3, 4, 5}));
  std::this_thread::sleep_for(50ms);
  program->pad(buttons({1, 2, 5}));
  ASSERT_TRUE(wait([&] { return client.keysDown().size() == 3; }));
  killLeavesNothingDown();
}

// The end by a signal writes the settings after it let go, and a box would wait for no
// one: while another program holds the file locked, the write waits for it and fails.
TEST_F(HeldInputEndToEnd,
       ASignalWhileAnotherProgramLocksTheFileLetsGoAtOnceAndSaysTheFailureOnStderr) {
  pid_t guardian = -1;
  ASSERT_NO_FATAL_FAILURE(startHoldingA(guardian));
  auto other = lockedElsewhere();

  program->signal(SIGTERM);
  EXPECT_TRUE(wait([&] { return !isDown(XK_a); }, 1s));
  EXPECT_EQ(program->end(5s), 0) << program->log();
  // The guardian lets go of what the goodbye names, then ends.
  EXPECT_TRUE(wait([&] { return !isRunning(guardian); }));
  EXPECT_TRUE(nothingDown());
  const std::vector<std::string> lines = logLines(store::kRepeatNotSaved);
  ASSERT_EQ(lines.size(), 1u) << program->log();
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

    program->signal(SIGTERM);
    ASSERT_TRUE(wait([&] { return !isDown(XK_a); }, 1s));
    program->signal(number);
    // Ended inside the second signal's handler, not by the first one's end.
    EXPECT_EQ(program->end(1s), platform::SignalWatch::exitStatus(number))
        << program->log();
    EXPECT_TRUE(wait([&] { return !isRunning(guardian); }, 1s));
    EXPECT_TRUE(nothingDown());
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
    tests::ReadOnlyFile readOnly(program->programFolder() / "Belegung.qmb");
    if (readOnly.writable())
      GTEST_SKIP() << "the file system cannot keep the superuser from writing";

    program->closeWindow(runWindow);
    EXPECT_TRUE(wait([&] { return !isDown(XK_a); }, 1s));
    const WindowId box = program->message();
    ASSERT_NE(box, 0u) << program->log();
    EXPECT_TRUE(program->gone(runWindow, 1s)) << "the run window stays under the box";
    // Let go and pressed again at the pad while the box waits.
    program->pad({});
    program->pad(buttons({0}));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(nothingDown());

    if (reply == Reply::User) {
      ASSERT_TRUE(program->answer(box, XK_Return));
      EXPECT_EQ(program->message(1s), 0u) << "one box for both tables";
      EXPECT_NE(program->window("Tolvani"), 0u);
      EXPECT_TRUE(nothingDown());
      program->pad({});
      quit();
    } else {
      program->signal(SIGTERM);
      EXPECT_EQ(program->end(5s), 0) << program->log();
      // The guardian lets go of what the goodbye names, then ends.
      EXPECT_TRUE(wait([&] { return !isRunning(guardian); }));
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
  program->closeWindow(runWindow);
  EXPECT_TRUE(wait([&] { return !isDown(XK_a); }, 1s));
  EXPECT_TRUE(program->gone(runWindow, 1s)) << "the run window stays while the write waits";
  const WindowId box = program->message();
  ASSERT_NE(box, 0u) << program->log();
  // The write waited for the file before it gave up.
  EXPECT_GE(std::chrono::steady_clock::now() - closed, 1s);
  EXPECT_TRUE(program->answer(box, XK_Return));
  EXPECT_EQ(program->message(1s), 0u) << "one box for both tables";
  other.execute("COMMIT");
  EXPECT_EQ(saved("Sensible", "Wiederholrate"), 9999);
  EXPECT_NE(program->window("Tolvani"), 0u);
  quit();
}

// A run writes only what the user changed: on a file that cannot be written, one that
// changes nothing starts and stops without a word, the scheme's first run too, before its
// stick lines were ever stored.
TEST_F(HeldInputEndToEnd, ARunThatChangesNothingStartsAndStopsOnAReadOnlyFileWithoutABox) {
  ASSERT_NO_FATAL_FAILURE(createScheme(0));
  set("tblTastatur", "Funktion", 1);
  tests::ReadOnlyFile readOnly(program->programFolder() / "Belegung.qmb");
  if (readOnly.writable())
    GTEST_SKIP() << "the file system cannot keep the superuser from writing";

  ASSERT_NO_FATAL_FAILURE(startRun());
  EXPECT_EQ(program->message(1s), 0u);
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_EQ(program->message(1s), 0u);
  quit();
}

TEST_F(HeldInputEndToEnd, AfterACleanEndNoGuardianIsLeft) {
  const pid_t guardian = program->guardian();
  ASSERT_GT(guardian, 0);
  quit();
  // The program does not wait for it: the goodbye ends it.
  EXPECT_TRUE(wait([&] { return !isRunning(guardian); }, 1s));
}

// A guardian that dies is replaced at once and told what is down: a kill of the program
// afterwards leaves nothing down.
TEST_F(HeldInputEndToEnd, AKilledGuardianIsReplacedWithinASecondAndToldWhatIsDown) {
  ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
  program->pad(buttons({0, 1}));
  ASSERT_TRUE(
      wait([&] { return isDown(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
  for (int i = 0; i < 2; ++i) {
    const pid_t old = program->guardian();
    ASSERT_GT(old, 0);
    ASSERT_EQ(kill(old, SIGKILL), 0);
    EXPECT_TRUE(wait(
        [&] {
          const pid_t replacement = program->guardian();
          return replacement > 0 && replacement != old && isRunning(replacement);
        },
        1s))
        << "replacement " << i;
  }
  EXPECT_TRUE(isDown(XK_a));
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
std::vector<std::string> starts(const ProgramDriver& program) {
  std::ifstream in(program.programFolder() / "starts");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A scheme whose pad button 0 types "a", made in the main window and started, with "a" held:
// a kill of the program then leaves nothing down, since a real guardian lets go of it.
void killWhileHoldingA(ProgramDriver& program, XTestClient& client) {
  const WindowId mainWindow = program.window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program.log();
  ASSERT_TRUE(mainWindow::createScheme(program, mainWindow, "Ende")) << program.log();
  {
    auto db =
        platform::Database::openExisting((program.programFolder() / "Belegung.qmb").string());
    auto row = db.select("tblTastatur", {{"Schemaname", "Ende"}});
    if (row.eof()) {
      db.insert("tblTastatur", {{"Schemaname", "Ende"}, {"btn1", "1,65,0-0-0"}});
    } else {
      row.set("btn1", "1,65,0-0-0");
      row.update();
    }
  }
  program.click(mainWindow, centre(mainWindow::startScheme()));
  ASSERT_NE(program.window("Schema gestartet"), 0u) << program.log();
  client.focus();
  program.pad(buttons({0}));
  const unsigned a = client.keycodeFor(XK_a);
  const auto down = [&] {
    const auto keys = client.keysDown();
    return std::find(keys.begin(), keys.end(), a) != keys.end();
  };
  ASSERT_TRUE(wait(down));
  program.signal(SIGKILL);
  EXPECT_TRUE(wait([&] { return !down(); })) << "the real guardian let go";
  EXPECT_EQ(program.signalEnd(), SIGKILL);
}

// A guardian that ends when nobody asked it to, with whatever status, is replaced as a
// killed one is: the installed guardian here is a script that ends so the first time and
// runs the real one from then on. A kill of the program afterwards leaves nothing down.
TEST(GuardianEndToEnd, AGuardianThatEndsUnaskedIsReplacedWhateverItsStatus) {
  for (const char* status : {"0", "2", "127"}) {
    SCOPED_TRACE(std::string("status ") + status);
    XTestClient client;
    ProgramDriver program([&](const std::filesystem::path& folder) {
      scriptGuardian(folder, std::string("if [ ! -e geendet ]; then touch geendet; exit ") +
                                 status + "; fi\nexec echt/" + platform::kGuardianName);
    });
    ASSERT_TRUE(program.confirmMessage()) << program.log();
    EXPECT_TRUE(
        wait([&] { return std::filesystem::exists(program.programFolder() / "geendet"); }));
    EXPECT_TRUE(wait([&] { return program.guardian() > 0; })) << program.log();
    ASSERT_NO_FATAL_FAILURE(killWhileHoldingA(program, client));
    EXPECT_EQ(program.log().find(platform::kNoGuardian), std::string::npos) << program.log();
  }
}

// A guardian killed at every start (by an out-of-memory killer, by a sandbox) cannot run:
// the user is told once, and it is started again after pauses that grow, not without end,
// so that once it can run, it does. The installed guardian here is a script that notes its
// start and kills itself while the file "toeten" is there, and runs the real one once not.
TEST(GuardianEndToEnd,
     AGuardianKilledAtEveryStartIsSaidOnceStartedAFewTimesAMinuteAndRunsOnceItCan) {
  XTestClient client;
  ProgramDriver program([](const std::filesystem::path& folder) {
    scriptGuardian(folder,
                   std::string("echo $$ >> starts\nif [ -e toeten ]; then kill -KILL $$; fi\n") +
                       "exec echt/" + platform::kGuardianName);
    std::ofstream(folder / "toeten");
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  const WindowId notice = program.message();
  ASSERT_NE(notice, 0u) << program.log();
  EXPECT_EQ(occurrences(program.log(), platform::kNoGuardian), 1u) << program.log();
  EXPECT_TRUE(program.answer(notice, XK_Return));
  // Started at once as often as an early end may be chance, then after 1 s and 2 s more.
  std::this_thread::sleep_for(Guardian::kFirstPause * 4);
  const std::size_t tried = starts(program).size();
  EXPECT_GE(tried, static_cast<std::size_t>(Guardian::kMostEarlyEnds + 1));
  EXPECT_LE(tried, static_cast<std::size_t>(Guardian::kMostEarlyEnds + 3));

  std::filesystem::remove(program.programFolder() / "toeten");
  EXPECT_TRUE(wait([&] { return program.guardian() > 0 && starts(program).size() > tried; }));
  ASSERT_NO_FATAL_FAILURE(killWhileHoldingA(program, client));
  EXPECT_EQ(occurrences(program.log(), platform::kNoGuardian), 1u) << program.log();
}

// A guardian that closes its end of the channel and the page and lives on guards nothing: it
// is ended and reaped without being waited for, so the program goes on, tells the user once
// that none can run when each does so, and a signal ends it as ever. The installed guardian
// here is a script that does so and lives as long as the program.
TEST(GuardianEndToEnd, AGuardianThatClosesItsChannelAndLivesOnNeverHoldsUpTheProgram) {
  ProgramDriver program([](const std::filesystem::path& folder) {
    scriptGuardian(folder,
                   "echo $$ >> starts\nexec 3>&- 4>&-\n"
                   "while kill -0 $PPID 2>/dev/null; do sleep 0.1; done");
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  const WindowId notice = program.message();
  ASSERT_NE(notice, 0u) << program.log();
  EXPECT_TRUE(program.answer(notice, XK_Return));
  EXPECT_GE(starts(program).size(), static_cast<std::size_t>(Guardian::kMostEarlyEnds));
  // Each one is gone, and none waits to be reaped.
  EXPECT_TRUE(wait([&] {
    const auto started = starts(program);
    return std::none_of(started.begin(), started.end(), [](const std::string& process) {
      return std::filesystem::exists("/proc/" + process);
    });
  }));
  program.signal(SIGTERM);
  EXPECT_EQ(program.end(), 0) << program.log();
  EXPECT_EQ(occurrences(program.log(), platform::kNoGuardian), 1u) << program.log();
}

// A stopped guardian reads nothing: the program goes on all the same, and once the guardian
// goes on after the program was killed, it lets go of what was down at the end, whatever it
// missed meanwhile.
TEST_F(HeldInputEndToEnd, AStoppedGuardianNeverHoldsUpTheProgramAndKnowsTheLatest) {
  ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
  const pid_t guardian = program->guardian();
  ASSERT_GT(guardian, 0);
  ASSERT_EQ(kill(guardian, SIGSTOP), 0);
  // Whatever fails below, a guardian left stopped would hold the next test's input down.
  const std::unique_ptr<const pid_t, void (*)(const pid_t*)> resume(
      &guardian, [](const pid_t* p) { kill(*p, SIGCONT); });
  // "a" toggled every 10 ms for 3 s, then held.
  constexpr int kPresses = 300;
  for (int i = 0; i < kPresses; ++i) {
    program->pad(buttons({0}));
    std::this_thread::sleep_for(5ms);
    program->pad({});
    std::this_thread::sleep_for(5ms);
  }
  program->pad(buttons({0, 1}));
  EXPECT_TRUE(
      wait([&] { return isDown(XK_a) && client.buttonsDown() == std::vector<unsigned>{1}; }));
  // Keys reached X all along.
  const auto arrived = XTestClient::texts(client.collect());
  EXPECT_GT(std::count(arrived.begin(), arrived.end(), "KeyPress a"), kPresses / 2);

  program->signal(SIGKILL);
  EXPECT_EQ(program->signalEnd(), SIGKILL);
  EXPECT_TRUE(isDown(XK_a)) << "the stopped guardian let go";
  ASSERT_EQ(kill(guardian, SIGCONT), 0);
  EXPECT_TRUE(wait([&] { return nothingDown(); }, 2s))
      << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
  EXPECT_TRUE(wait([&] { return !isRunning(guardian); }));
}

// The channel is a socket pair: neither end can be opened through /proc, and the
// guardian holds nothing of the program's but its end.
TEST_F(HeldInputEndToEnd, NoOtherProcessCanWriteIntoTheGuardiansChannel) {
  ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
  const pid_t guardian = program->guardian();
  ASSERT_GT(guardian, 0);
  int sockets = 0;
  for (const pid_t process : {program->pid(), guardian}) {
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

  program->pad(buttons({0}));
  ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
  killLeavesNothingDown();
}

// A guardian that dies when its program is gone cannot be replaced: the user is told once,
// in a box that leaves the run going.
TEST_F(HeldInputEndToEnd, WhenNoGuardianCanBeStartedAgainTheUserIsToldOnceAndTheRunGoesOn) {
  ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
  const pid_t guardian = program->guardian();
  ASSERT_GT(guardian, 0);
  std::filesystem::remove(program->programFolder() / platform::kGuardianName);
  ASSERT_EQ(kill(guardian, SIGKILL), 0);
  const WindowId notice = program->message(2s);
  EXPECT_NE(notice, 0u);
  EXPECT_EQ(occurrences(program->log(), platform::kNoGuardian), 1u);
  EXPECT_EQ(program->guardian(), -1);
  client.focus();
  program->pad(buttons({0}));
  EXPECT_TRUE(wait([&] { return isDown(XK_a); }));
  program->pad({});
  EXPECT_TRUE(wait([&] { return !isDown(XK_a); }));
  EXPECT_TRUE(program->answer(notice, XK_Return));
  EXPECT_EQ(occurrences(program->log(), platform::kNoGuardian), 1u);
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  quit();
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
  ASSERT_NO_FATAL_FAILURE(freshlyStarted(0));
  constexpr int kPresses = 20;
  Stalls stalls(*program);
  // When the pad changed: down, up, down, up, ...
  std::vector<Clock::time_point> changes;
  for (int i = 0; i < kPresses; ++i) {
    changes.push_back(Clock::now());
    program->pad(buttons({0}));
    std::this_thread::sleep_for(10ms);
    changes.push_back(Clock::now());
    program->pad({});
    std::this_thread::sleep_for(10ms + std::chrono::microseconds(700 * i % 5000));
  }
  changes.push_back(Clock::now());
  stalls.stop();
  ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
  int swallowable = 0;
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
    const auto span = std::chrono::duration<double, std::milli>(changes[i + 1] - changes[i] - kTick);
    // The tick that should have seen the change may have been due a tick before it.
    if (stalls.within(changes[i] - kTick, changes[i + 1]) >= span.count()) ++swallowable;
  }
  const auto arrived = XTestClient::texts(client.collect());
  const int presses = static_cast<int>(std::count(arrived.begin(), arrived.end(), "KeyPress a"));
  EXPECT_GE(presses, kPresses - swallowable)
      << swallowable << " presses or gaps the machine stalled the timers through";
  std::vector<std::string> expected;
  for (int i = 0; i < std::min(presses, kPresses); ++i)
    expected.insert(expected.end(), {"KeyPress a", "KeyRelease a"});
  EXPECT_EQ(arrived, expected);
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  quit();
}

TEST(GuardianEndToEnd, WithoutItsGuardianTheProgramSaysSoOnceAndStarts) {
  XTestClient client;
  ProgramDriver program([](const std::filesystem::path& folder) {
    std::filesystem::remove(folder / platform::kGuardianName);
  });
  // This notice and that of the fresh scheme database, which is modal: it is answered first.
  ASSERT_TRUE(wait([&] { return program.messageBoxes().size() == 2; })) << program.log();
  for (const auto box : program.messageBoxes()) {
    program.focus(box);
    program.key(XK_Return);
  }
  for (const auto box : program.messageBoxes()) EXPECT_TRUE(program.answer(box, XK_Return));
  EXPECT_TRUE(program.messageBoxes().empty());
  EXPECT_NE(program.window("Tolvani"), 0u) << program.log();
  EXPECT_EQ(program.guardian(), -1);
  EXPECT_EQ(occurrences(program.log(), platform::kNoGuardian), 1u) << program.log();
}

TEST(XConnectionEndToEnd, ALostDisplayIsSaidInOneLineAndEndsTheProgram) {
  OwnXServer xServer;
  const ScopedEnv display("DISPLAY", xServer.name());
  ProgramDriver program;
  ASSERT_TRUE(program.confirmMessage()) << program.log();
  ASSERT_NE(program.window("Tolvani"), 0u) << program.log();
  const pid_t guardian = program.guardian();
  ASSERT_GT(guardian, 0);

  program.closeDisplay();
  xServer.crash();
  EXPECT_EQ(program.end(5s), 1);
  const std::string log = program.log();
  std::size_t rows = 0;
  for (auto at = log.find(platform::kXConnectionLost); at != std::string::npos;
       at = log.find(platform::kXConnectionLost, at + 1))
    ++rows;
  EXPECT_EQ(rows, 1u) << log;
  EXPECT_EQ(log.find("X11"), std::string::npos) << log;
  EXPECT_TRUE(wait([&] { return !isRunning(guardian); }, 1s));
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
        xServer.crash();
        for (bool up = false;; up = !up) injector.key({65, 0x1E, up, false});
      },
      ::testing::ExitedWithCode(1), platform::kXConnectionLost);
}

}  // namespace
}  // namespace tolvani::e2e
