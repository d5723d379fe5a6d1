// The key repeat of a run, through the installed program: the X server repeats what the
// scheme repeats, at its interval, as it repeats a keyboard's held key, and nothing else;
// every keyboard and every other program keeps the desktop's repeat, and after every end of
// a run (a kill, a refused second start, a change or a keymap load the desktop makes
// meanwhile) the desktop's latest and every keyboard's own are what remain.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/held_input_fixture.h"
#include "tests/e2e/repeat_expectations.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;
using Repeat = XTestClient::Repeat;

constexpr Repeat kDesktop{true, 250, 30};

// The left stick pushed right, into the zone whose action holds "k".
TestPadState stickRight(std::initializer_list<int> down = {}) {
  TestPadState pad = buttons(down);
  pad.axes[0] = 32767;
  return pad;
}

class KeyRepeatEndToEnd : public HeldInputEndToEnd {
 protected:
  void SetUp() override {
    HeldInputEndToEnd::SetUp();
    desktop_.set(kDesktop);
  }

  // The scheme of the fixture, and the left stick's zone right of the centre field holding "k".
  void schemeWithZone(int interval) {
    ASSERT_NO_FATAL_FAILURE(createScheme(interval));
    database().insert("tblStickAktion",
                      {{"Schemaname", kScheme}, {"Rechts", 38399}, {"Aktion", "2,0,75,0,0"}});
  }

  // Every keyboard has r: the master, the XTest keyboard and the real one.
  ::testing::AssertionResult everywhere(const Repeat& r) const {
    for (const char* device : {XTestClient::kCoreKeyboard, XTestClient::kXTestKeyboard,
                               XTestClient::kRealKeyboard})
      if (client.keyboardRepeat(device) != r)
        return ::testing::AssertionFailure() << device << " has " << client.keyboardRepeat(device);
    return ::testing::AssertionSuccess();
  }
  bool soonEverywhere(const Repeat& r) const { return wait([&] { return everywhere(r); }); }
  bool masterSoon(const Repeat& r) const {
    return wait([&] { return client.keyboardRepeat(XTestClient::kCoreKeyboard) == r; });
  }

  // The pad held in state for heldMs from the moment keysym is down, then let go: what the
  // two clients saw of keysym.
  struct Held {
    XTestClient::KeyHistory plain;
    XTestClient::KeyHistory detecting;
  };
  Held hold(const TestPadState& state, unsigned long keysym, int heldMs) {
    program->pad(state);
    EXPECT_TRUE(wait([&] { return isDown(keysym); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
    program->pad({});
    EXPECT_TRUE(wait([&] { return !isDown(keysym); }));
    const unsigned keycode = client.keycodeFor(keysym);
    return {XTestClient::history(client.collect(), keycode),
            XTestClient::history(detecting_.collect(), keycode)};
  }

  // The run's close box: the run window goes.
  void closeRun() {
    program->closeWindow(runWindow);
    ASSERT_TRUE(program->gone(runWindow));
  }

  DesktopRepeat desktop_{client};
  // Wine's X11 driver turns detectable auto-repeat on: it sees repeats as presses only.
  XTestClient detecting_{client, true};
};

// A key repeats only as the scheme has it: a button's key at the scheme's interval whatever
// the desktop's delay, 10 ms at the least, none at 0; the d-pad's and a zone's key only while
// a button is down. Every program sees the repeat as a keyboard's, and every keyboard has the
// desktop's once the run ended, also when the guardian ends it.
TEST_F(KeyRepeatEndToEnd, OnlyWhatTheSchemeRepeatsRepeatsAsAKeyboardsKeyDoes) {
  struct Case {
    const char* what;
    int interval;
    Repeat desktop;
    TestPadState pad;
    unsigned long keysym;
    int heldMs;
    // The gap between the presses; 0: one press only.
    unsigned gap;
  };
  const Case cases[] = {
      {"a button, 100 ms, the desktop's delay longer", 100, {true, 660, 40}, buttons({0}), XK_a, 1000, 100},
      {"a button, 400 ms, the desktop's delay shorter", 400, kDesktop, buttons({0}), XK_a, 2000, 400},
      {"a button, 5 ms: every 10 ms", 5, {true, 660, 40}, buttons({0}), XK_a, 500, 10},
      {"a button, 0: not at all", 0, kDesktop, buttons({0}), XK_a, 1000, 0},
      {"the d-pad alone: not at all", 100, kDesktop, buttons({}, kHatUp), XK_w, 1000, 0},
      {"the d-pad with a button down", 100, kDesktop, buttons({2}, kHatUp), XK_w, 1000, 100},
      {"a zone alone: not at all", 100, kDesktop, stickRight(), XK_k, 1000, 0},
      {"a zone with a button down", 100, kDesktop, stickRight({2}), XK_k, 1000, 100},
  };
  ASSERT_NO_FATAL_FAILURE(schemeWithZone(0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop_.set(c.desktop);
    set("Sensible", "Wiederholrate", c.interval);
    ASSERT_NO_FATAL_FAILURE(startRun());
    Stalls stalls;
    const Held held = hold(c.pad, c.keysym, c.heldMs);
    stalls.stop();
    EXPECT_TRUE(seenAsAKeyboardsRepeat(held.plain, held.detecting));
    EXPECT_TRUE(repeatsAt(held.plain, c.gap, c.gap, stalls));
    ASSERT_NO_FATAL_FAILURE(closeRun());
    EXPECT_TRUE(soonEverywhere(c.desktop)) << everywhere(c.desktop).message();
  }

  // The guardian gives the desktop's repeat back when the program cannot.
  set("Sensible", "Wiederholrate", 100);
  ASSERT_NO_FATAL_FAILURE(startRun());
  program->pad(buttons({0}));
  ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
  EXPECT_TRUE(masterSoon({true, 100, 100}));
  killLeavesNothingDown();
  const Repeat last = cases[std::size(cases) - 1].desktop;
  EXPECT_TRUE(wait([&] { return everywhere(last); }, 2s)) << everywhere(last).message();
}

// Another program typing through XTest (xdotool here) gets the desktop's repeat while the run
// holds no key that repeats; a real keyboard keeps its own repeat, whenever it joins.
TEST_F(KeyRepeatEndToEnd, OtherProgramsAndKeyboardsKeepTheirRepeatDuringARun) {
  ASSERT_NO_FATAL_FAILURE(createScheme(30));
  ASSERT_NO_FATAL_FAILURE(startRun());
  const unsigned b = client.keycodeFor(XK_b);
  struct Tap {
    const char* what;
    TestPadState pad;
    const char* hold;  // how long xdotool holds "b", in seconds
    std::size_t presses;
  };
  const Tap taps[] = {
      // At the run's interval a tap of 80 ms would give five letters.
      {"a tap, the run holding nothing", {}, "0.08", 1},
      {"held, the run holding the d-pad's key", buttons({}, kHatUp), "1", 0},
  };
  for (const auto& t : taps) {
    SCOPED_TRACE(t.what);
    program->pad(t.pad);
    std::this_thread::sleep_for(100ms);
    Stalls stalls;
    const CommandResult xdotool =
        runCommand({"xdotool", "keydown", "b", "sleep", t.hold, "keyup", "b"});
    stalls.stop();
    ASSERT_EQ(xdotool.status, 0) << xdotool.output;
    program->pad({});
    const auto history = XTestClient::history(client.collect(), b);
    detecting_.collect();
    if (t.presses > 0) {
      EXPECT_EQ(history.presses.size(), t.presses);
    }
    EXPECT_TRUE(repeatsAt(history, kDesktop.delay, kDesktop.interval, stalls));
  }

  // The real keyboard with a repeat of its own, attached before the run's key goes down and
  // attached again while it is down.
  const Repeat own{true, 300, 20};
  client.setKeyboardRepeat(XTestClient::kRealKeyboard, own);
  for (const bool attachWhileHeld : {false, true}) {
    SCOPED_TRACE(attachWhileHeld ? "attached while the run's key is down" : "attached before");
    if (attachWhileHeld) client.attachKeyboard(XTestClient::kRealKeyboard, false);
    program->pad(buttons({0}));
    ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
    EXPECT_TRUE(masterSoon({true, 30, 30}));
    if (attachWhileHeld) client.attachKeyboard(XTestClient::kRealKeyboard, true);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(client.keyboardRepeat(XTestClient::kRealKeyboard), own);
    program->pad({});
    ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
    EXPECT_TRUE(masterSoon(kDesktop));
    EXPECT_EQ(client.keyboardRepeat(XTestClient::kXTestKeyboard), kDesktop);
    EXPECT_EQ(client.keyboardRepeat(XTestClient::kRealKeyboard), own);
  }
  client.collect();
  ASSERT_NO_FATAL_FAILURE(closeRun());
  quit();
}

// A change the desktop makes while the run's repeat is in force is kept: the run's comes back
// at once, and once the run ended the desktop's latest is what every keyboard has, also when
// the program is killed right after the change.
TEST_F(KeyRepeatEndToEnd, TheDesktopsChangesDuringARunAreKept) {
  const unsigned b = client.keycodeFor(XK_b);
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> xset;
    Repeat after;
    bool bRepeats;
    bool kill;
  };
  const Case cases[] = {
      {"a new rate", {{"xset", "r", "rate", "300", "25"}}, {true, 300, 40}, true, false},
      {"exactly the run's", {{"xset", "r", "rate", "100", "10"}}, {true, 100, 100}, true, false},
      {"repeat off", {{"xset", "r", "off"}}, {false, 250, 30}, true, false},
      {"repeat off, then on", {{"xset", "r", "off"}, {"xset", "r", "on"}}, kDesktop, true, false},
      {"one key not to repeat", {{"xset", "-r", std::to_string(b)}}, kDesktop, false, false},
      {"a new rate, then a kill", {{"xset", "r", "rate", "222", "33"}}, {true, 222, 30}, true, true},
  };
  ASSERT_NO_FATAL_FAILURE(createScheme(100));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop_.set(kDesktop);
    runCommand({"xset", "r", std::to_string(b)});
    ASSERT_NO_FATAL_FAILURE(startRun());
    program->pad(buttons({0}));
    ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
    EXPECT_TRUE(masterSoon({true, 100, 100}));
    for (const auto& command : c.xset) {
      const CommandResult xset = runCommand(command);
      ASSERT_EQ(xset.status, 0) << xset.output;
    }
    if (c.kill) {
      killLeavesNothingDown();
      program.reset();
    } else {
      // The run's repeat holds on.
      EXPECT_TRUE(masterSoon({true, 100, 100}));
      program->pad({});
      ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
      ASSERT_NO_FATAL_FAILURE(closeRun());
    }
    EXPECT_TRUE(soonEverywhere(c.after)) << everywhere(c.after).message();
    EXPECT_EQ(client.keyRepeats(XTestClient::kCoreKeyboard, b), c.bRepeats);
    client.collect();
  }
}

// A program killed together with its guardian leaves the run's repeat on the keyboards; the
// next start gives the desktop's back. A second start on the display touches no repeat.
TEST_F(KeyRepeatEndToEnd, AKillWithItsGuardianAndARefusedSecondStartLeaveTheDesktops) {
  ASSERT_NO_FATAL_FAILURE(createScheme(100));
  ASSERT_NO_FATAL_FAILURE(startRun());
  program->pad(buttons({0}));
  ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
  EXPECT_TRUE(masterSoon({true, 100, 100}));
  const pid_t guardian = program->guardian();
  ASSERT_GT(guardian, 0);
  ASSERT_EQ(kill(guardian, SIGSTOP), 0);
  program->signal(SIGKILL);
  EXPECT_EQ(program->signalEnd(), SIGKILL);
  ASSERT_EQ(kill(guardian, SIGKILL), 0);
  EXPECT_TRUE(wait([&] { return !isRunning(guardian); }));
  // Nobody gave back what the run held.
  EXPECT_EQ(client.keyboardRepeat(XTestClient::kCoreKeyboard), (Repeat{true, 100, 100}));
  tapKeycode(client.keycodeFor(XK_a));
  program->pad({});
  program->restart();
  EXPECT_TRUE(soonEverywhere(kDesktop)) << everywhere(kDesktop).message();
  mainWindow = program->window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program->log();

  // This one holds "a" at 100 ms; a second start on the display is refused and leaves the
  // run's repeat as it is; letting go gives the desktop's back.
  ASSERT_NO_FATAL_FAILURE(startRun());
  program->pad(buttons({0}));
  ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
  EXPECT_TRUE(masterSoon({true, 100, 100}));
  ProgramDriver second;
  ASSERT_TRUE(second.confirmMessage()) << second.log();
  EXPECT_EQ(second.end(), 0) << second.log();
  EXPECT_EQ(client.keyboardRepeat(XTestClient::kCoreKeyboard), (Repeat{true, 100, 100}));
  program->pad({});
  ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
  EXPECT_TRUE(soonEverywhere(kDesktop)) << everywhere(kDesktop).message();
  client.collect();
}

// Once none of the twelve buttons is down, a key that the d-pad or a stick zone holds stops
// repeating at once, whichever buttons were let go first.
TEST_F(KeyRepeatEndToEnd, AKeyHeldWhenTheLastButtonGoesUpStopsRepeating) {
  struct Case {
    const char* what;
    TestPadState held;  // with the buttons 0 and 2 down
    TestPadState oneButton;
    TestPadState alone;
    unsigned long keysym;
  };
  const Case cases[] = {
      {"the d-pad", buttons({0, 2}, kHatUp), buttons({2}, kHatUp), buttons({}, kHatUp), XK_w},
      {"a zone", stickRight({0, 2}), stickRight({2}), stickRight(), XK_k},
  };
  ASSERT_NO_FATAL_FAILURE(schemeWithZone(100));
  set("tblTastatur", "btn3", "1,67,0-0-0");  // button 2: "c"
  ASSERT_NO_FATAL_FAILURE(startRun());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const unsigned key = client.keycodeFor(c.keysym);
    program->pad(buttons({0, 2}));
    ASSERT_TRUE(wait([&] { return isDown(XK_a) && isDown(XK_c); }));
    program->pad(c.held);
    ASSERT_TRUE(wait([&] { return isDown(c.keysym); }));
    // It repeats while the buttons are down.
    std::this_thread::sleep_for(350ms);
    program->pad(c.oneButton);
    ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
    program->pad(c.alone);
    ASSERT_TRUE(wait([&] { return !isDown(XK_c); }));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(client.keyRepeats(XTestClient::kCoreKeyboard, key));
    EXPECT_EQ(client.keyboardRepeat(XTestClient::kCoreKeyboard), kDesktop);
    program->pad({});
    ASSERT_TRUE(wait([&] { return !isDown(c.keysym); }));
    const auto events = client.collect();
    const auto held = XTestClient::history(events, key);
    const unsigned long lastButton = XTestClient::history(events, client.keycodeFor(XK_c)).released;
    ASSERT_GE(held.presses.size(), 2u) << "no repeat while the buttons were down";
    const auto after = std::count_if(held.presses.begin(), held.presses.end(),
                                     [&](unsigned long t) { return t > lastButton; });
    EXPECT_EQ(after, 0) << "presses once no button was down";
    detecting_.collect();
  }
  EXPECT_TRUE(soonEverywhere(kDesktop)) << everywhere(kDesktop).message();
}

// The desktop changes the repeat hundreds of times, each a fraction of a millisecond to a few
// milliseconds after the pad moved, so that the change meets the key that goes down or up at
// the run's next tick: none is lost. Each stands on the real keyboard at once, and on every
// keyboard once the run holds no key.
TEST_F(KeyRepeatEndToEnd, DesktopChangesRacingTheRunsKeysAreNeverLost) {
  ASSERT_NO_FATAL_FAILURE(createScheme(100));
  ASSERT_NO_FATAL_FAILURE(startRun());
  const Repeat run{true, 100, 100};
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> gapUs(300, 5000);
  for (int change = 0; change < 300; ++change) {
    SCOPED_TRACE(change);
    const bool down = change % 2 == 0;
    program->pad(down ? buttons({0}) : buttons({}));
    std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
    const Repeat desktop{true, static_cast<unsigned>(200 + change), static_cast<unsigned>(15 + change % 50)};
    desktop_.set(desktop);
    ASSERT_TRUE(wait([&] { return isDown(XK_a) == down; }));
    const bool right = wait(
        [&] {
          return client.keyboardRepeat(XTestClient::kRealKeyboard) == desktop &&
                 (down ? client.keyboardRepeat(XTestClient::kCoreKeyboard) == run
                       : static_cast<bool>(everywhere(desktop)));
        },
        1s);
    ASSERT_TRUE(right) << "master " << client.keyboardRepeat(XTestClient::kCoreKeyboard) << ", real "
                       << client.keyboardRepeat(XTestClient::kRealKeyboard) << ", the desktop's " << desktop;
  }
  client.collect();
  detecting_.collect();
  ASSERT_NO_FATAL_FAILURE(closeRun());
  quit();
}

// A keymap load (setxkbmap; desktops load one when a keyboard is plugged in) gives every real
// keyboard a copy of the master's controls. While the run holds the master's, the real
// keyboard gets its own back, also when the program cannot answer the load before it is
// killed: its guardian then gives each keyboard its own and the desktop's last change back.
TEST_F(KeyRepeatEndToEnd, AKeymapLoadLeavesEveryRealKeyboardItsOwnRepeat) {
  const Repeat own{true, 300, 50};
  const Repeat run{true, 100, 100};
  struct Case {
    const char* what;
    std::vector<std::string> command;
    // The program stopped before the command and killed after it.
    bool kill;
    Repeat master;
    Repeat real;
  };
  const Case cases[] = {
      {"a keymap load", {"setxkbmap", "us"}, false, kDesktop, own},
      {"a keymap load, then a kill", {"setxkbmap", "us"}, true, kDesktop, own},
      {"exactly the run's rate, then a kill", {"xset", "r", "rate", "100", "10"}, true, run, run},
  };
  ASSERT_NO_FATAL_FAILURE(createScheme(100));
  bool killed = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop_.set(kDesktop);
    client.setKeyboardRepeat(XTestClient::kRealKeyboard, own);
    if (std::exchange(killed, false)) {
      program->restart();
      mainWindow = program->window("Tolvani");
      ASSERT_NE(mainWindow, 0u) << program->log();
    }
    ASSERT_NO_FATAL_FAILURE(startRun());
    program->pad(buttons({0}));
    ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
    ASSERT_TRUE(masterSoon(run));
    if (c.kill) program->signal(SIGSTOP);
    const CommandResult result = runCommand(c.command);
    ASSERT_EQ(result.status, 0) << result.output;
    if (c.kill) {
      killLeavesNothingDown();
      program->pad({});
      killed = true;
    } else {
      // The program puts the copy right while it holds the key.
      EXPECT_TRUE(wait([&] { return client.keyboardRepeat(XTestClient::kRealKeyboard) == own; }));
      EXPECT_EQ(client.keyboardRepeat(XTestClient::kCoreKeyboard), run);
      program->pad({});
      ASSERT_TRUE(wait([&] { return !isDown(XK_a); }));
    }
    EXPECT_TRUE(wait([&] {
      return client.keyboardRepeat(XTestClient::kCoreKeyboard) == c.master &&
             client.keyboardRepeat(XTestClient::kXTestKeyboard) == c.master &&
             client.keyboardRepeat(XTestClient::kRealKeyboard) == c.real;
    })) << "master " << client.keyboardRepeat(XTestClient::kCoreKeyboard) << ", XTest "
        << client.keyboardRepeat(XTestClient::kXTestKeyboard) << ", real "
        << client.keyboardRepeat(XTestClient::kRealKeyboard);
    if (!c.kill) {
      ASSERT_NO_FATAL_FAILURE(closeRun());
    }
    client.collect();
    detecting_.collect();
  }
}

}  // namespace
}  // namespace tolvani::e2e
