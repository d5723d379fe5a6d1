#include "platform/linux/xtest_injector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef Absolute  // from XI.h; it would hide mouse::Absolute

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/virtual_keys.h"

namespace tolvani::platform {

namespace {

constexpr unsigned kButtonLeft = 1;
constexpr unsigned kButtonMiddle = 2;
constexpr unsigned kButtonRight = 3;
constexpr unsigned kWheelForward = 4;
constexpr unsigned kWheelBackward = 5;
// A wheel amount far beyond any real turn must not flood the server with clicks.
constexpr std::int64_t kMostWheelClicks = 64;

// $DISPLAY with XTest, or an error that says what input cannot be sent.
Display* displayWithXTest() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = std::getenv("DISPLAY");
    throw std::runtime_error(std::string("Keine Verbindung zur X-Anzeige \"") +
                             (name != nullptr ? name : "") +
                             "\": Tastatur- und Mauseingaben können nicht gesendet werden.");
  }
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    XCloseDisplay(display);
    throw std::runtime_error(
        "Die X-Anzeige kennt die Erweiterung XTEST nicht: Tastatur- und Mauseingaben können "
        "nicht gesendet werden.");
  }
  return display;
}

}  // namespace

void XTestInjector::Closer::operator()(Display* display) const { XCloseDisplay(display); }

XTestInjector::XTestInjector(HeldInputLog* log)
    : connection_(displayWithXTest()),
      display_(connection_.get()),
      log_(log),
      keymap_(display_),
      primary_(display_),
      repeat_(display_) {
  // The guardian knows from the start whose the keyboard's repeat may be.
  held_.repeatOwner = static_cast<std::uint32_t>(repeat_.owner());
  tell();
}

// X has no extended keys: the keysym alone names the key.
void XTestInjector::key(const KeyEvent& event) {
  const VirtualKey* key = findVirtualKey(event.vk);
  if (key == nullptr) return;
  takeEvents();
  unsigned& held = pressed_[key->vk];
  if (event.up) {
    if (held == 0) return;
    const unsigned keycode = std::exchange(held, 0);
    repeatMs_[key->vk] = 0;
    if (--holders_[keycode] == 0) fake(true, keycode, false);
    setRepeat();
  } else {
    if (held != 0) return;
    const unsigned keycode = keymap_.keycodeOf(key->keysym, event.scan);
    if (keycode == 0 || keycode >= holders_.size()) return;
    held = keycode;
    pressedAt_[key->vk] = ++keyDowns_;
    if (holders_[keycode]++ > 0) return;
    // The keyboard's repeat for this key is set before it goes down: the server starts a
    // key's repeat as it presses it.
    setRepeat();
    fake(true, keycode, true);
  }
  XFlush(display_);
  takeQueuedEvents();
}

void XTestInjector::repeat(std::uint16_t vk, int ms) {
  if (vk >= repeatMs_.size()) return;
  // The server starts a key's repeat only as it presses it.
  if (pressed_[vk] != 0 && repeatMs_[vk] == 0) return;
  repeatMs_[vk] = std::max(ms, 0);
  if (pressed_[vk] == 0) return;
  takeEvents();
  setRepeat();
  takeQueuedEvents();
}

// A held keycode repeats while one of the virtual keys that hold it is to repeat; the
// interval is that of the key to repeat pressed last, which the server repeats.
void XTestInjector::setRepeat() {
  std::bitset<256> repeating;
  RunRepeat run;
  std::uint64_t last = 0;
  for (std::size_t vk = 0; vk < pressed_.size(); ++vk) {
    if (pressed_[vk] == 0 || repeatMs_[vk] == 0) continue;
    repeating[pressed_[vk]] = true;
    if (pressedAt_[vk] > last) {
      last = pressedAt_[vk];
      run.intervalMs = repeatMs_[vk];
    }
  }
  for (std::size_t keycode = 0; keycode < holders_.size(); ++keycode)
    run.still[keycode] = holders_[keycode] > 0 && !repeating[keycode];
  repeat_.set(run);
}

// The server has handled every request of this connection once it answers.
void XTestInjector::settle() { XSync(display_, False); }

int XTestInjector::connection() const { return ConnectionNumber(display_); }

void XTestInjector::takeQueuedEvents() {
  if (XEventsQueued(display_, QueuedAlready) > 0) takeEvents();
}

void XTestInjector::takeEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    keymap_.take(event);
    repeat_.take(event);
  }
  repeat_.refresh();
}

void XTestInjector::tell() {
  if (log_ != nullptr) log_->held(held_);
}

// The log hears of a press before it goes to the server and of a release once it is
// on its way: whenever the program ends, what the log holds down covers what is down.
void XTestInjector::fake(bool key, unsigned code, bool down) {
  if (key)
    held_.keys[code] = down;
  else
    held_.buttons[code] = down;
  if (down) tell();
  if (key)
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  else
    XTestFakeButtonEvent(display_, code, down ? True : False, CurrentTime);
  if (!down) {
    if (log_ != nullptr) XFlush(display_);
    tell();
  }
}

void XTestInjector::mouse(const MouseEvent& event) {
  // The connection's events are taken in here too, so that they never pile up.
  takeEvents();
  const std::uint32_t f = event.flags;
  if ((f & mouse::Move) != 0) {
    if ((f & mouse::Absolute) != 0) {
      const Pixel p = pixelOn(primary_.at(std::chrono::steady_clock::now()), event.dx, event.dy);
      XTestFakeMotionEvent(display_, DefaultScreen(display_), p.x, p.y, CurrentTime);
    } else {
      XTestFakeRelativeMotionEvent(display_, event.dx, event.dy, CurrentTime);
    }
  }
  const struct {
    std::uint32_t flag;
    unsigned button;
    bool press;
  } buttons[] = {
      {mouse::LeftDown, kButtonLeft, true},     {mouse::LeftUp, kButtonLeft, false},
      {mouse::RightDown, kButtonRight, true},   {mouse::RightUp, kButtonRight, false},
      {mouse::MiddleDown, kButtonMiddle, true}, {mouse::MiddleUp, kButtonMiddle, false},
  };
  for (const auto& b : buttons)
    if ((f & b.flag) != 0) fake(false, b.button, b.press);
  if ((f & mouse::Wheel) != 0) wheel(event.data);
  XFlush(display_);
  takeQueuedEvents();
}

void XTestInjector::wheel(std::int32_t amount) {
  std::int64_t& rest = amount >= 0 ? wheelForward_ : wheelBackward_;
  rest += amount >= 0 ? std::int64_t{amount} : -std::int64_t{amount};
  const std::int64_t clicks = std::min(rest / mouse::WheelDelta, kMostWheelClicks);
  rest %= mouse::WheelDelta;
  const unsigned button = amount >= 0 ? kWheelForward : kWheelBackward;
  for (std::int64_t i = 0; i < clicks; ++i) click(button);
}

void XTestInjector::click(unsigned button) {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
}

}  // namespace tolvani::platform
