// Key capture end to end: keys sent by the real injector into a Qt capture box
// on a US and a German layout come back as the codes that were sent.

#include "ui/view/key_capture.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/xtest_injector.h"
#include "platform/virtual_keys.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {
namespace {

using Codes = std::vector<std::uint16_t>;

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

// A keyboard layout set on the test display for the life of the object; the
// settings before are put back afterwards, for the tests that share the display.
class Layout {
 public:
  explicit Layout(const std::string& name) : before_(settings()) {
    EXPECT_EQ(std::system(("setxkbmap -layout " + name).c_str()), 0) << "setxkbmap";
  }
  ~Layout() { std::system(("setxkbmap " + before_).c_str()); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

 private:
  // "rules: evdev" ... as setxkbmap's own arguments.
  static std::string settings() {
    std::string args = "-option ''";
    const std::string query = run("setxkbmap -query");
    std::size_t start = 0;
    while (start < query.size()) {
      const std::size_t end = query.find('\n', start);
      const std::string line = query.substr(start, end - start);
      start = end == std::string::npos ? query.size() : end + 1;
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string name = line.substr(0, colon);
      const std::string value = line.substr(line.find_first_not_of(' ', colon + 1));
      const std::string flag = name == "options" ? "option" : name;
      args += " -" + flag + " '" + value + "'";
    }
    return args;
  }

  std::string before_;
};

// A window with a capture box and a second box to take the focus, and what
// the capture and the box itself received.
class KeyCaptureTest : public ::testing::Test {
 protected:
  KeyCaptureTest() {
    auto* layout = new QVBoxLayout(&window);
    box = new QLineEdit(&window);
    other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    auto* capture = new ui::KeyCapture(box);
    QObject::connect(capture, &ui::KeyCapture::pressed,
                     [this](std::uint16_t vk) { pressed.push_back(vk); });
    QObject::connect(capture, &ui::KeyCapture::released,
                     [this](std::uint16_t vk) { released.push_back(vk); });
    // Installed last, so it sees every key event before the capture does.
    box->installEventFilter(&counter);
    window.show();
    window.activateWindow();
    box->setFocus();
    EXPECT_TRUE(waitUntil([&] { return focused(box); })) << "the capture box has no focus";
  }

  bool focused(QWidget* widget) {
    return QGuiApplication::focusWindow() == window.windowHandle() && widget->hasFocus();
  }

  void key(std::uint16_t vk, bool up) {
    const platform::VirtualKey* row = platform::findVirtualKey(vk);
    injector.key(platform::KeyEvent{vk, row != nullptr ? row->scan : std::uint16_t{0}, up, false});
  }
  void tap(std::uint16_t vk) {
    key(vk, false);
    key(vk, true);
  }
  // Waits until the box has had `events` key events in all.
  bool boxSaw(int events) {
    return waitUntil([&] { return counter.events >= events; }) && counter.events == events;
  }
  // Taps each key and puts what was captured at its release into got, after checking
  // that its press gave the same. A key that never reaches the box waits out the whole
  // timeout; after a few such keys the cause is one for all (the box lost the focus, the
  // server lost the keys), so the test stops there with one message.
  void captured(const Codes& keys, Codes& got) {
    constexpr std::size_t kMostMissed = 3;
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::uint16_t vk = keys[i];
      SCOPED_TRACE(vk);
      pressed.clear();
      released.clear();
      const int before = counter.events;
      tap(vk);
      if (!boxSaw(before + 2)) {
        missed.push_back(platform::findVirtualKey(vk)->name);
        if (missed.size() == kMostMissed)
          FAIL() << "stopped after key " << i + 1 << " of " << keys.size() << ": " << kMostMissed
                 << " keys did not reach the capture box as a press and a "
                 << "release (" << join(missed) << "); has the box lost the focus?";
      }
      EXPECT_EQ(pressed, released);
      got.push_back(released.size() == 1 ? released[0] : 0);
    }
    if (!missed.empty())
      ADD_FAILURE() << "keys that did not reach the capture box: " << join(missed);
  }
  static std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
  }

  struct Counter : QObject {
    int events = 0;
    int repeats = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        ++events;
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) ++repeats;
      }
      return false;
    }
  };

  QApplication& app = testApplication();  // before any widget
  platform::XTestInjector injector;
  Counter counter;
  QWidget window;
  QLineEdit* box = nullptr;
  QLineEdit* other = nullptr;
  Codes pressed;
  Codes released;
};

// Every key of the table but Tab, which never reaches a capture box.
Codes tableKeys() {
  Codes keys;
  for (const auto& key : platform::virtualKeys())
    if (key.vk != 9) keys.push_back(key.vk);
  return keys;
}

// Modifiers come back without their side, AltGr as Alt.
const std::map<std::uint16_t, std::uint16_t> kSideless = {{160, 16}, {161, 16}, {162, 17},
                                                          {163, 17}, {164, 18}, {165, 18}};

void expectRoundTrip(const Codes& keys, const Codes& got,
                     const std::map<std::uint16_t, std::uint16_t>& otherwise) {
  ASSERT_EQ(got.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto it = otherwise.find(keys[i]);
    EXPECT_EQ(got[i], it != otherwise.end() ? it->second : keys[i])
        << platform::findVirtualKey(keys[i])->name;
  }
}

TEST_F(KeyCaptureTest, EveryKeyOfTheTableComesBackOnAGermanLayout) {
  Layout de("de");
  const Codes keys = tableKeys();
  Codes got;
  captured(keys, got);
  if (HasFatalFailure()) return;
  expectRoundTrip(keys, got, kSideless);
  Codes locks;
  captured({20, 144, 145}, locks);  // the locks as they were
}

TEST_F(KeyCaptureTest, EveryKeyOfTheTableComesBackOnAUsLayout) {
  Layout us("us");
  const Codes keys = tableKeys();
  Codes got;
  captured(keys, got);
  if (HasFatalFailure()) return;
  // The US map has no "#", "ß" or "´": injection types them on the key of "3"
  // (its shifted symbol), at the position of "ß" ("-") and at the position of
  // "´" (the "=" key, whose shifted "+" is a row). Those keys come back as the
  // code the key carries itself, which injection sends to the same key.
  auto otherwise = kSideless;
  otherwise.insert({{191, 51}, {219, 189}, {221, 187}});
  expectRoundTrip(keys, got, otherwise);
  Codes locks;
  captured({20, 144, 145}, locks);
}

TEST_F(KeyCaptureTest, AKeyIsItsOwnSymbolWhateverShiftAltGrOrTheLocksChose) {
  Layout de("de");
  struct Case {
    const char* what;
    Codes held;     // down before the key, up after it, in reverse
    Codes toggled;  // tapped before the key and again after it
    std::uint16_t vk;
    Codes released;
  } cases[] = {
      {"Umschalt + A", {16}, {}, 65, {65, 16}},
      {"Umschalt rechts + 3 (§)", {161}, {}, 51, {51, 16}},
      {"Umschalt + # (')", {16}, {}, 191, {191, 16}},
      {"Alt Gr + Q (@)", {165}, {}, 81, {81, 18}},
      {"Alt Gr + Ä (dead circumflex)", {165}, {}, 222, {222, 18}},
      {"Alt Gr + < (|)", {165}, {}, 226, {226, 18}},
      {"Strg + Alt + Entf", {17, 18}, {}, 46, {46, 18, 17}},
      {"Feststelltaste: A", {}, {20}, 65, {20, 65, 20}},
      {"Num: Num 1", {}, {144}, 97, {144, 97, 144}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pressed.clear();
    released.clear();
    for (auto vk : c.toggled) tap(vk);
    for (auto vk : c.held) key(vk, false);
    tap(c.vk);
    for (auto it = c.held.rbegin(); it != c.held.rend(); ++it) key(*it, true);
    for (auto vk : c.toggled) tap(vk);
    EXPECT_TRUE(waitUntil([&] { return released.size() >= c.released.size(); }));
    EXPECT_EQ(released, c.released);
    EXPECT_TRUE(
        std::is_permutation(pressed.begin(), pressed.end(), released.begin(), released.end()));
  }
}

TEST_F(KeyCaptureTest, KeysThatNoCodeReachesAreNotCaptured) {
  Layout us("us");
  // "]" and "\": their symbols have no row, and the rows at their positions
  // ("+", "#") are typed elsewhere on this map.
  for (unsigned keycode : {0x1Bu + 8, 0x2Bu + 8}) {
    SCOPED_TRACE(keycode);
    const int before = counter.events;
    tapKeycode(keycode);
    EXPECT_TRUE(boxSaw(before + 2));
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(released.empty());
  }
}

TEST_F(KeyCaptureTest, TabMovesTheFocusAndIsNeverCaptured) {
  tap(9);
  ASSERT_TRUE(waitUntil([&] { return focused(other); }));
  EXPECT_TRUE(boxSaw(1));  // the press; the release went to the other box
  // Back in with Shift+Tab: the box gets the Tab's release, then Shift's.
  key(16, false);
  tap(9);
  ASSERT_TRUE(waitUntil([&] { return focused(box); }));
  key(16, true);
  EXPECT_TRUE(boxSaw(3));
  // And in again from behind with Tab alone.
  other->setFocus();
  ASSERT_TRUE(waitUntil([&] { return focused(other); }));
  tap(9);
  ASSERT_TRUE(waitUntil([&] { return focused(box); }));
  EXPECT_TRUE(boxSaw(4));
  EXPECT_TRUE(pressed.empty());
  EXPECT_EQ(released, Codes{16});
}

TEST_F(KeyCaptureTest, AHeldKeyIsCapturedOnceThoughItRepeats) {
  injector.repeat(65, 100);
  key(65, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  key(65, true);
  ASSERT_TRUE(waitUntil([&] { return !released.empty(); }));
  EXPECT_GT(counter.repeats, 0) << "the server repeated nothing";
  EXPECT_EQ(pressed, Codes{65});
  EXPECT_EQ(released, Codes{65});
}

}  // namespace
}  // namespace tolvani::e2e
