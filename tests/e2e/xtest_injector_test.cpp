/*
 * Drives an XTestInjector against a real X server and checks, through XTestClient, what the server
 * delivered, which keys and buttons it reports down, and how each keyboard's repeat is set. The
 * key and mouse tests share a fixture whose client window holds the focus. Its TearDown fails any
 * test that leaves a key down. The repeat tests use a second fixture that sets the desktop's
 * repeat and adds a second client listening with detectable auto-repeat. The log and wheel tests
 * build their own client and injector. Members are built in declaration order, so each client's
 * window exists and has the focus before its injector sends anything.
 */
#include "platform/linux/xtest_injector.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/e2e/repeat_expectations.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/program_driver.h"

namespace tolvani::platform {
namespace {

using e2e::repeatsAt;
using e2e::seenAsAKeyboardsRepeat;
using e2e::XTestClient;
using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Builds a KeyEvent from a virtual-key code. The scan code comes from the virtual-key table, and
// is 0 for a code the table lacks (0, 255 and 300 in UnknownCodesAreSkipped). The last field is
// set for codes 33 through 47, which covers every navigation key tapped below.
KeyEvent keyEvent(int code, bool up) {
  const auto vk = static_cast<std::uint16_t>(code);
  const VirtualKey* key = findVirtualKey(vk);
  return KeyEvent{vk, key != nullptr ? key->scan : std::uint16_t{0}, up, vk >= 33 && vk <= 47};
}

class XTestInjectorTest : public ::testing::Test {
 protected:
  // Asks the server rather than the collected events, so a key that stayed held fails the test
  // that left it, not the next one.
  void TearDown() override { EXPECT_TRUE(client.keysDown().empty()) << "a key stayed down"; }

  // The press and release follow each other with nothing between, so the received texts show them
  // side by side.
  void tap(int vk) {
    injector.key(keyEvent(vk, false));
    injector.key(keyEvent(vk, true));
  }
  // Waits until 150 ms pass with no event and leaves out motion, so pointer noise does not upset
  // the key expectations.
  Strings received() { return XTestClient::texts(client.collect()); }

  XTestClient client;
  XTestInjector injector;
};

TEST_F(XTestInjectorTest, KeysArriveAsTheirKeysymsInOrder) {
  // The keysyms are the unshifted ones of each keycode, so "a" arrives as "a" even with Shift_L
  // down.
  injector.key(keyEvent(16, false));  // Umschalt held around a letter
  tap(65);
  injector.key(keyEvent(16, true));
  for (int vk : {13, 48, 32, 112, 27, 8, 9}) tap(vk);
  EXPECT_EQ(received(),
            (Strings{"KeyPress Shift_L", "KeyPress a", "KeyRelease a", "KeyRelease Shift_L",
                     "KeyPress Return", "KeyRelease Return", "KeyPress 0", "KeyRelease 0",
                     "KeyPress space", "KeyRelease space", "KeyPress F1", "KeyRelease F1",
                     "KeyPress Escape", "KeyRelease Escape", "KeyPress BackSpace",
                     "KeyRelease BackSpace", "KeyPress Tab", "KeyRelease Tab"}));
}

TEST_F(XTestInjectorTest, ExtendedKeysArriveAsTheNavigationKeys) {
  for (int vk : {33, 34, 35, 36, 37, 38, 39, 40, 45, 46}) tap(vk);
  EXPECT_EQ(
      received(),
      (Strings{"KeyPress Prior",  "KeyRelease Prior",  "KeyPress Next",   "KeyRelease Next",
               "KeyPress End",    "KeyRelease End",    "KeyPress Home",   "KeyRelease Home",
               "KeyPress Left",   "KeyRelease Left",   "KeyPress Up",     "KeyRelease Up",
               "KeyPress Right",  "KeyRelease Right",  "KeyPress Down",   "KeyRelease Down",
               "KeyPress Insert", "KeyRelease Insert", "KeyPress Delete", "KeyRelease Delete"}));
}

// For each table entry the expected keycode is the one the keymap gives its keysym; failing that,
// it is the scan code plus 8. For example, scan 0x1A becomes keycode 34, the same position rule as
// the Ü test below.
TEST_F(XTestInjectorTest, EveryKeyOfTheTableReachesItsKeysymOrElseItsPosition) {
  const auto keys = virtualKeys();
  for (const auto& key : keys) tap(key.vk);
  const auto events = client.collect();
  // Asserted rather than expected: the loop below reads events two by two in table order and would
  // index past the end otherwise.
  ASSERT_EQ(events.size(), 2 * keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i].name);
    const unsigned byKeysym = client.keycodeFor(keys[i].keysym);
    const unsigned expected = byKeysym != 0 ? byKeysym : keys[i].scan + 8u;
    EXPECT_EQ(events[2 * i].type, XTestClient::Type::KeyPress);
    EXPECT_EQ(events[2 * i].keycode, expected);
    EXPECT_EQ(events[2 * i + 1].type, XTestClient::Type::KeyRelease);
    EXPECT_EQ(events[2 * i + 1].keycode, expected);
  }
  // Tapping the whole table toggled each lock once; tapping these three again puts them back, and
  // collect drains those events so the next test starts empty.
  for (int lock : {20, 144, 145}) tap(lock);  // the locks as they were
  client.collect();
}

// A second key-down of a held key sends nothing, and the second key-up finds nothing to release,
// so exactly one press and one release arrive.
TEST_F(XTestInjectorTest, ASecondKeyDownOfAHeldKeyChangesNothing) {
  injector.key(keyEvent(65, false));
  injector.key(keyEvent(65, false));
  injector.key(keyEvent(65, true));
  injector.key(keyEvent(65, true));
  EXPECT_EQ(received(), (Strings{"KeyPress a", "KeyRelease a"}));
}

// Each pair names two virtual keys on one keycode, for example 16 and 160 both on Shift_L; both
// release orders are run for every pair.
TEST_F(XTestInjectorTest, VirtualKeysOfOneKeycodeHoldItUntilTheLastLetsGo) {
  struct Case {
    int first, second;
    const char* keysym;
  };
  const Case cases[] = {
      {16, 160, "Shift_L"}, {160, 16, "Shift_L"}, {17, 162, "Control_L"}, {18, 164, "Alt_L"}};
  for (const auto& c : cases) {
    for (const bool firstLetsGoFirst : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << c.first << "+" << c.second
                   << (firstLetsGoFirst ? ", first up first" : ", second up first"));
      // Only the first code's keysym is looked up; the single press expected below shows the
      // second lands on the same keycode.
      const unsigned keycode =
          client.keycodeFor(findVirtualKey(static_cast<std::uint16_t>(c.first))->keysym);
      injector.key(keyEvent(c.first, false));
      injector.key(keyEvent(c.second, false));
      injector.key(keyEvent(firstLetsGoFirst ? c.first : c.second, true));
      Strings arrived = received();
      // After one of the two lets go, the server must still report exactly that keycode down.
      EXPECT_EQ(client.keysDown(), std::vector<unsigned>{keycode}) << "the other still holds it";
      injector.key(keyEvent(firstLetsGoFirst ? c.second : c.first, true));
      // Appended so the two collections together must read as one press and one release.
      for (auto& text : received()) arrived.push_back(text);
      EXPECT_EQ(arrived, (Strings{std::string("KeyPress ") + c.keysym,
                                  std::string("KeyRelease ") + c.keysym}));
      EXPECT_TRUE(client.keysDown().empty());
    }
  }
}

// What is down each time the injector tells its log: "key 38 key 50 button 3"; and whether
// every call named the holder of the keyboard's repeat.
class RecordingLog : public HeldInputLog {
 public:
  // Once any call lacks a repeat owner, owner turns false and stays false. The text lists set key
  // codes, then set button indexes, in ascending order; for example, keycode 38 with button 3
  // gives "key 38 button 3", and an empty state gives "nothing".
  void held(const HeldInput& input) override {
    owner = owner && input.repeatOwner != 0;
    std::string text;
    for (unsigned code = 0; code < input.keys.size(); ++code)
      if (input.keys[code]) text += " key " + std::to_string(code);
    for (unsigned button = 0; button < input.buttons.size(); ++button)
      if (input.buttons[button]) text += " button " + std::to_string(button);
    // substr(1) drops the leading space of the first entry.
    calls.push_back(text.empty() ? "nothing" : text.substr(1));
  }
  Strings calls;
  bool owner = true;
};

// From its start: a kill before the first key leaves the guardian to give the repeat back.
TEST(XTestInjectorLog, HearsWhatIsDownFromTheStartAndAtEveryChangeOfTheServersKeysAndButtonsOnly) {
  // The client is built before the injector so its window has the focus first; the injector's
  // construction produces the first logged "nothing".
  XTestClient client;
  RecordingLog log;
  XTestInjector injector(&log);
  const unsigned a = client.keycodeFor(XK_a);
  const unsigned shift = client.keycodeFor(XK_Shift_L);
  // held lists keys in ascending code order, so the expected strings put keyA before keyShift only
  // if a's keycode is lower.
  ASSERT_LT(a, shift);
  const std::string keyA = "key " + std::to_string(a);
  const std::string keyShift = "key " + std::to_string(shift);
  injector.key(keyEvent(65, false));
  injector.key(keyEvent(65, false));  // a repeat: the key stays down
  // The wheel's click of button 4 presses and releases within the call, so only button 3 shows in
  // the next logged state.
  injector.mouse(MouseEvent{mouse::RightDown | mouse::Wheel, 0, 0, 120});
  injector.key(keyEvent(16, false));
  // No log entry follows this line: keycode 160 is already held by 16, so the server's keys do not
  // change.
  injector.key(keyEvent(160, false));  // the same keycode as 16
  injector.key(keyEvent(65, true));
  // Also unlogged: 160 still holds the shared keycode, and the next entry comes from RightUp.
  injector.key(keyEvent(16, true));
  injector.mouse(MouseEvent{mouse::RightUp, 0, 0, 0});
  injector.key(keyEvent(160, true));
  EXPECT_EQ(log.calls, (Strings{"nothing", keyA, keyA + " button 3", keyA + " " + keyShift + " button 3",
                                keyShift + " button 3", keyShift, "nothing"}));
  EXPECT_TRUE(log.owner);
  client.collect();
  EXPECT_TRUE(client.keysDown().empty());
}

// The unknown codes produce no events at all; tapping b afterwards shows the injector still works
// after skipping them.
TEST_F(XTestInjectorTest, UnknownCodesAreSkipped) {
  for (int vk : {0, 255, 300}) tap(vk);
  tap(66);
  EXPECT_EQ(received(), (Strings{"KeyPress b", "KeyRelease b"}));
}

TEST_F(XTestInjectorTest, KeysymMissingFromTheMapFallsBackToThePositionAndFollowsMapChanges) {
  if (client.keycodeFor(XK_udiaeresis) != 0) GTEST_SKIP() << "the keymap has Ü already";
  const unsigned spare = client.spareKeycode();
  ASSERT_NE(spare, 0u);
  // X keycodes sit 8 above the set-1 code here, so the fallback position is 34.
  const unsigned position = 0x1A + 8;  // Ü: set-1 code 0x1A

  // The key-up goes where the key-down went, though the map changed in between.
  injector.key(keyEvent(186, false));
  // This collect drains the key-down at the position, so the list below starts with the key-up.
  client.collect();
  client.bindKeycode(spare, XK_udiaeresis);
  client.collect();  // lets the mapping notice reach the injector's connection
  // Though 186's keysym is now mapped to spare, this key-up still goes to the position the
  // key-down used; the tap after it uses spare for both halves.
  injector.key(keyEvent(186, true));
  tap(186);
  std::vector<unsigned> keycodes;
  for (const auto& e : client.collect()) keycodes.push_back(e.keycode);
  // The binding is cleared before the expectation so that a failure does not leave Ü in the keymap
  // for later tests.
  client.bindKeycode(spare, 0);
  EXPECT_EQ(keycodes, (std::vector<unsigned>{position, spare, spare}));
}

class XTestInjectorRepeat : public ::testing::Test {
 protected:
  // Every keyboard has r: the master, the XTest keyboard and the real one.
  ::testing::AssertionResult everywhere(const XTestClient::Repeat& r) const {
    // Stops at the first keyboard that differs and reports its name and its current repeat in the
    // failure message.
    for (const char* device : {XTestClient::kCoreKeyboard, XTestClient::kXTestKeyboard,
                               XTestClient::kRealKeyboard})
      if (client.keyboardRepeat(device) != r)
        return ::testing::AssertionFailure() << device << " has " << client.keyboardRepeat(device);
    return ::testing::AssertionSuccess();
  }

  XTestClient client;
  e2e::DesktopRepeat desktop{client};
  // Wine's X11 driver turns detectable auto-repeat on: it sees repeats as presses only.
  XTestClient detecting{client, true};
};

// A held key that the run says repeats does so as a keyboard's does, at the run's interval
// whatever the desktop's delay, also where the desktop's repeat is off; one it does not say
// repeats does not, whatever the desktop's. A client without detectable auto-repeat sees each
// repeat as a release and a press, one with it as a press alone. The real keyboard keeps the
// desktop's throughout, and every keyboard has the desktop's afterwards.
TEST_F(XTestInjectorRepeat, AHeldKeyRepeatsAsTheRunSaysAndOtherwiseNot) {
  struct Case {
    const char* what;
    int interval;
    XTestClient::Repeat desktop;
    int heldMs;
  };
  // An interval of 0 means the run does not repeat the key. Each case holds a for longer than the
  // desktop's delay, so any repeat that comes shows up.
  const Case cases[] = {
      {"100 ms, the desktop's delay longer", 100, {true, 660, 40}, 1000},
      {"400 ms, the desktop's delay shorter", 400, {true, 250, 30}, 2000},
      {"100 ms, the desktop's repeat off", 100, {false, 250, 30}, 1000},
      {"not to repeat, the desktop's repeat on", 0, {true, 250, 30}, 1000},
      {"not to repeat, the desktop's repeat off", 0, {false, 250, 50}, 1000},
  };
  const unsigned a = client.keycodeFor(XK_a);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.set(c.desktop);
    ASSERT_TRUE(everywhere(c.desktop));
    e2e::Stalls stalls;
    {
      // A fresh injector for each case; it is destroyed at the end of the block, before the events
      // are collected.
      XTestInjector injector;
      injector.repeat(65, c.interval);
      injector.key(keyEvent(65, false));
      std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
      // Checked while the key is still held, when the run's own repeat is in force on the other
      // keyboards.
      EXPECT_EQ(client.keyboardRepeat(XTestClient::kRealKeyboard), c.desktop)
          << "the real keyboard keeps the desktop's";
      injector.key(keyEvent(65, true));
      stalls.stop();
      // The injector's requests and the client's questions travel on two connections.
      EXPECT_TRUE(e2e::wait([&] { return everywhere(c.desktop); })) << everywhere(c.desktop).message();
    }
    // The same key's history as seen by the plain client and by the detecting client, compared as
    // a real keyboard's repeat would look to each.
    const auto plain = XTestClient::history(client.collect(), a);
    const auto wine = XTestClient::history(detecting.collect(), a);
    EXPECT_TRUE(seenAsAKeyboardsRepeat(plain, wine));
    const auto interval = static_cast<unsigned>(c.interval);
    EXPECT_TRUE(repeatsAt(plain, interval, interval, stalls));
  }
}

// As on a keyboard, the key pressed last repeats and a modifier never does; a change of
// the desktop's repeat while the run's is in force neither stops the run's nor is lost.
TEST_F(XTestInjectorRepeat, TheKeyPressedLastRepeatsModifiersNeverAndTheDesktopMayChangeMeanwhile) {
  // The desktop's 660 ms delay is longer than each 350 ms hold, so a repeat that does arrive comes
  // from the run's 100 ms setting.
  desktop.set({true, 660, 40});
  e2e::Stalls stalls;
  {
    XTestInjector injector;
    // Shift gets a repeat interval too, yet it must still arrive only once.
    for (const std::uint16_t vk : {std::uint16_t{16}, std::uint16_t{65}, std::uint16_t{87}})
      injector.repeat(vk, 100);
    injector.key(keyEvent(16, false));  // Umschalt
    std::this_thread::sleep_for(350ms);
    // The program's event loop hands the connection's events to the injector as they come.
    desktop.set({true, 250, 30});
    EXPECT_TRUE(e2e::wait([&] {
      injector.takeEvents();
      return client.keyboardRepeat(XTestClient::kCoreKeyboard) == XTestClient::Repeat{true, 100, 100};
    })) << "the run's repeat is set again";
    injector.key(keyEvent(65, false));
    std::this_thread::sleep_for(350ms);
    injector.key(keyEvent(87, false));
    std::this_thread::sleep_for(350ms);
    // Released in reverse order of pressing, with Shift last.
    for (int vk : {87, 65, 16}) injector.key(keyEvent(vk, true));
    stalls.stop();
    // After the last release every keyboard must have the desktop's new 250/30 rather than the
    // 660/40 in force when the run began.
    EXPECT_TRUE(e2e::wait([&] { return everywhere({true, 250, 30}); })) << everywhere({true, 250, 30}).message();
  }
  // The detecting client sees each repeat as a press alone, so counting presses counts repeats.
  const auto events = detecting.collect();
  client.collect();
  const auto shift = XTestClient::history(events, client.keycodeFor(XK_Shift_L));
  const auto a = XTestClient::history(events, client.keycodeFor(XK_a));
  const auto w = XTestClient::history(events, client.keycodeFor(XK_w));
  EXPECT_EQ(shift.presses.size(), 1u);
  // "a" repeats until "w" goes down, "w" then until the end, each every 100 ms: held
  // 350 ms each, 4 presses each on time.
  ASSERT_FALSE(w.presses.empty());
  // Only a's presses before w's first press are checked, the span in which a was the key pressed
  // last.
  EXPECT_TRUE(repeatsAt(a.presses, w.presses.front(), 100, 100, stalls));
  EXPECT_TRUE(repeatsAt(w, 100, 100, stalls));
  ASSERT_FALSE(a.presses.empty());
  // a must stop repeating before w's first press.
  EXPECT_LT(a.presses.back(), w.presses.front());
}

MouseEvent mouseEvent(std::uint32_t flags, std::int32_t dx = 0, std::int32_t dy = 0,
                      std::int32_t data = 0) {
  return MouseEvent{flags, dx, dy, data};
}

// All six flags in one event must still come out as left, then right, then middle, each down
// before up.
TEST_F(XTestInjectorTest, ButtonsPressAndReleaseOneAtATimeOrCombined) {
  for (auto flags : {mouse::LeftDown, mouse::LeftUp, mouse::MiddleDown, mouse::MiddleUp,
                     mouse::RightDown, mouse::RightUp})
    injector.mouse(mouseEvent(flags));
  injector.mouse(mouseEvent(mouse::MiddleUp | mouse::LeftDown | mouse::RightUp | mouse::LeftUp |
                            mouse::MiddleDown | mouse::RightDown));
  EXPECT_EQ(received(), (Strings{"ButtonPress 1", "ButtonRelease 1", "ButtonPress 2",
                                 "ButtonRelease 2", "ButtonPress 3", "ButtonRelease 3",
                                 // one event: left, right, middle, each down before up
                                 "ButtonPress 1", "ButtonRelease 1", "ButtonPress 3",
                                 "ButtonRelease 3", "ButtonPress 2", "ButtonRelease 2"}));
}

TEST(XTestInjectorWheel, OneClickPerDetentWithTheRestKeptPerDirection) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> amounts;
    Strings clicks;
  };
  const Strings forward = {"ButtonPress 4", "ButtonRelease 4"};
  const Strings backward = {"ButtonPress 5", "ButtonRelease 5"};
  auto times = [](const Strings& click, int n) {
    Strings out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), click.begin(), click.end());
    return out;
  };
  // A detent is 120; positive amounts click button 4 and negative ones button 5. For "rest carries
  // over", 100 clicks nothing and leaves 100, the next 100 makes 200, which is one click with 80
  // left, and 40 brings that to 120, a second click. A flood of 1000 detents stops at 64 clicks.
  const Case cases[] = {
      {"one detent", {120}, forward},
      {"one detent back", {-120}, backward},
      {"three detents at once", {360}, times(forward, 3)},
      {"halves add up", {60, 60}, forward},
      {"rest carries over", {100, 100, 40}, times(forward, 2)},
      {"directions keep their own rest",
       {60, -60, 60, -60},
       {"ButtonPress 4", "ButtonRelease 4", "ButtonPress 5", "ButtonRelease 5"}},
      {"short of a detent", {119, 0}, {}},
      {"a flood is cut short", {120 * 1000}, times(forward, 64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client and injector for each case, so one case's leftover rest cannot reach the next.
    XTestClient client;
    XTestInjector injector;
    for (auto amount : c.amounts) injector.mouse(mouseEvent(mouse::Wheel, 0, 0, amount));
    EXPECT_EQ(XTestClient::texts(client.collect()), c.clicks);
  }
}

TEST_F(XTestInjectorTest, RelativeMovesMoveByTheirStep) {
  client.warpPointer(100, 100);
  // From (100,100), a step of +10,-5 gives (110,95); the three steps after it give (108,96).
  injector.mouse(mouseEvent(mouse::Move, 10, -5));
  client.collect();
  EXPECT_EQ(client.pointer(), (XTestClient::Point{110, 95}));
  injector.mouse(mouseEvent(mouse::Move, -1, 0));
  injector.mouse(mouseEvent(mouse::Move, -1, 0));
  injector.mouse(mouseEvent(mouse::Move, 0, 1));
  client.collect();
  EXPECT_EQ(client.pointer(), (XTestClient::Point{108, 96}));
  // Without the move flag the step means nothing.
  injector.mouse(mouseEvent(mouse::LeftDown | mouse::LeftUp, 50, 50));
  client.collect();
  EXPECT_EQ(client.pointer(), (XTestClient::Point{108, 96}));
}

TEST_F(XTestInjectorTest, AbsoluteMovesMapTheFullRangeOntoTheScreen) {
  const int w = client.screenWidth();
  const int h = client.screenHeight();
  // The centre of the range maps to 32768 times the last pixel over 65535, rounded. On a screen
  // 1280 wide that is 639.51, which rounds to 640.
  auto mid = [](int pixels) {
    return static_cast<int>(std::lround(32768.0 * (pixels - 1) / 65535.0));
  };
  struct Case {
    std::int32_t x, y;
    XTestClient::Point expected;
  } cases[] = {
      {0, 0, {0, 0}},           {65535, 65535, {w - 1, h - 1}},
      {65535, 0, {w - 1, 0}},   {32768, 32768, {mid(w), mid(h)}},
      {-20, 70000, {0, h - 1}},  // outside the range: the nearest edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    injector.mouse(mouseEvent(mouse::Move | mouse::Absolute, c.x, c.y));
    client.collect();
    EXPECT_EQ(client.pointer(), c.expected);
  }
}

TEST_F(XTestInjectorTest, MoveComesBeforeTheButtonsAndTheWheel) {
  // The move is made first, so the button press is reported at (0,0). The wheel's click of button
  // 5 comes while button 1 is held, which LeftUp releases next.
  injector.mouse(
      mouseEvent(mouse::Move | mouse::Absolute | mouse::LeftDown | mouse::Wheel, 0, 0, -120));
  injector.mouse(mouseEvent(mouse::LeftUp));
  const auto events = client.collect();
  const Strings texts = XTestClient::texts(events);
  EXPECT_EQ(texts,
            (Strings{"ButtonPress 1", "ButtonPress 5", "ButtonRelease 5", "ButtonRelease 1"}));
  for (const auto& e : events) {
    if (e.type == XTestClient::Type::ButtonPress) {
      EXPECT_EQ((XTestClient::Point{e.x, e.y}), (XTestClient::Point{0, 0}));
    }
  }
}

}  // namespace
}  // namespace tolvani::platform
