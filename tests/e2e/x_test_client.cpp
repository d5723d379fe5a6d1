/*
 * Gives end-to-end tests an X client of their own. Each instance opens its own connection,
 * retrying while a reset server refuses it. It either maps a focused, full-screen
 * override-redirect window that receives key, button and motion events, or listens for keys on
 * another client's window. take(), collect() and next() turn queued Xlib events into Event records
 * stamped on arrival, and text(), texts() and history() summarise them. The remaining methods read
 * or change server state: keys and buttons down, the pointer, auto-repeat for the core keyboard or
 * a named device, the keyboard mapping and the device hierarchy.
 */
#include "tests/e2e/x_test_client.h"

#include <poll.h>

#include <stdexcept>
#include <thread>

namespace tolvani::e2e {
namespace {
// Taken before the X headers turn these names into macros.
using Type = XTestClient::Type;
constexpr Type kKeyPress = Type::KeyPress;
constexpr Type kKeyRelease = Type::KeyRelease;
constexpr Type kButtonPress = Type::ButtonPress;
constexpr Type kButtonRelease = Type::ButtonRelease;
constexpr Type kMotion = Type::Motion;
}  // namespace
}  // namespace tolvani::e2e

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace tolvani::e2e {

namespace {

// Bounds collect() even when events never stop arriving.
constexpr auto kCollectCap = std::chrono::seconds(5);

// poll sees only bytes still on the socket, not events Xlib has already buffered, so callers drain
// take() before waiting. A timeout and an error both return false.
bool waitReadable(Display* display, std::chrono::milliseconds timeout) {
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  return poll(&fd, 1, static_cast<int>(timeout.count())) > 0;
}

// A server that lost its last client resets and refuses connections for a moment.
Display* openDisplay() {
  // Retries every 20 ms for up to three seconds, then throws.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (;;) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    if (std::chrono::steady_clock::now() >= end)
      throw std::runtime_error("XTestClient: cannot open the X display");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// With detectable auto-repeat a held key arrives as repeated presses without releases in between.
// Throws only when it was asked for and the server lacks it.
void detectAutoRepeat(Display* display, bool on) {
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, on ? True : False, &supported);
  if (on && !supported) throw std::runtime_error("XTestClient: no detectable auto-repeat");
}

// When several devices share the name, the last one listed wins; an id of 0 counts as not found
// and throws.
unsigned deviceNamed(Display* display, const std::string& name) {
  int count = 0;
  XDeviceInfo* devices = XListInputDevices(display, &count);
  unsigned id = 0;
  for (int i = 0; i < count; ++i)
    if (name == devices[i].name) id = static_cast<unsigned>(devices[i].id);
  XFreeDeviceList(devices);
  if (id == 0) throw std::runtime_error("XTestClient: no device " + name);
  return id;
}

}  // namespace

// Shares the other client's window; ownWindow_ is false, so only the owner destroys it. Only key
// events are selected on this connection.
XTestClient::XTestClient(const XTestClient& window, bool detectableAutoRepeat)
    : display_(openDisplay()), window_(window.window_), ownWindow_(false) {
  detectAutoRepeat(display_, detectableAutoRepeat);
  XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask);
  // The sync puts the event selection into effect before any input is sent.
  XSync(display_, False);
}

XTestClient::XTestClient(bool detectableAutoRepeat) {
  display_ = openDisplay();
  detectAutoRepeat(display_, detectableAutoRepeat);
  const int screen = DefaultScreen(display_);
  const Window root = RootWindow(display_, screen);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // no window manager may move or decorate it
  attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask | StructureNotifyMask;
  // Covers the whole screen, so the pointer and XTest input land inside it wherever they go.
  window_ = XCreateWindow(display_, root, 0, 0, static_cast<unsigned>(screenWidth()),
                          static_cast<unsigned>(screenHeight()), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
  XMapRaised(display_, window_);
  // Focus can only go to a viewable window.
  for (;;) {
    XEvent event;
    // Blocks until the window's MapNotify, skipping other structure events.
    XWindowEvent(display_, window_, StructureNotifyMask, &event);
    if (event.type == MapNotify) break;
  }
  focus();
  // Starts the pointer at the centre, then drains the motion the warp causes so it is not
  // collected later.
  warpPointer(screenWidth() / 2, screenHeight() / 2);
  collect(std::chrono::milliseconds(50));  // the warp's own motion
}

void XTestClient::focus() {
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XSync(display_, False);
}

XTestClient::~XTestClient() {
  if (ownWindow_) XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

// Returns the first key, button or motion event in Xlib's queue and discards the others, such as
// MapNotify, on the way. Returns nullopt once the queue is empty, without waiting. arrived is the
// local time of taking; time is the server's millisecond stamp.
std::optional<XTestClient::Event> XTestClient::take() {
  while (XPending(display_) > 0) {
    XEvent xe;
    XNextEvent(display_, &xe);
    Event e{};
    e.arrived = std::chrono::steady_clock::now();
    switch (xe.type) {
      case KeyPress:
      case KeyRelease:
        e.type = xe.type == KeyPress ? kKeyPress : kKeyRelease;
        e.keycode = xe.xkey.keycode;
        // Group 0, level 0 gives the unshifted keysym, so a press of "a" names a even with Shift
        // held.
        e.keysym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(xe.xkey.keycode), 0, 0);
        e.x = xe.xkey.x_root;
        e.y = xe.xkey.y_root;
        e.time = xe.xkey.time;
        break;
      case ButtonPress:
      case ButtonRelease:
        e.type = xe.type == ButtonPress ? kButtonPress : kButtonRelease;
        e.button = xe.xbutton.button;
        e.x = xe.xbutton.x_root;
        e.y = xe.xbutton.y_root;
        e.time = xe.xbutton.time;
        break;
      case MotionNotify:
        e.type = kMotion;
        e.x = xe.xmotion.x_root;
        e.y = xe.xmotion.y_root;
        e.time = xe.xmotion.time;
        break;
      default:
        continue;
    }
    return e;
  }
  return std::nullopt;
}

// Stops after quietFor passes with nothing new, or at the five-second cap. Events arriving every
// 30 ms with quietFor at 50 ms keep it running until the cap.
std::vector<XTestClient::Event> XTestClient::collect(std::chrono::milliseconds quietFor) {
  std::vector<Event> events;
  const auto end = std::chrono::steady_clock::now() + kCollectCap;
  XFlush(display_);
  for (;;) {
    while (const auto e = take()) events.push_back(*e);
    if (std::chrono::steady_clock::now() >= end || !waitReadable(display_, quietFor)) break;
  }
  return events;
}

std::optional<XTestClient::Event> XTestClient::next(std::chrono::milliseconds cap) {
  const auto end = std::chrono::steady_clock::now() + cap;
  // The flush sends pending requests, so their effects can reach this client before it waits.
  XFlush(display_);
  for (;;) {
    if (auto e = take()) return e;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !waitReadable(display_, left)) return std::nullopt;
  }
}

// Keeps the server time of each press of keycode, the number of its releases and the time of its
// last release.
XTestClient::KeyHistory XTestClient::history(const std::vector<Event>& events, unsigned keycode) {
  KeyHistory out;
  for (const auto& e : events) {
    if (e.keycode != keycode) continue;
    if (e.type == kKeyPress) out.presses.push_back(e.time);
    if (e.type == kKeyRelease) {
      ++out.releases;
      out.released = e.time;
    }
  }
  return out;
}

std::string XTestClient::text(const Event& event) {
  switch (event.type) {
    case kKeyPress:
    case kKeyRelease: {
      const char* name = XKeysymToString(event.keysym);
      return std::string(event.type == kKeyPress ? "KeyPress " : "KeyRelease ") +
             (name != nullptr ? name : "keycode " + std::to_string(event.keycode));
    }
    case kButtonPress:
      return "ButtonPress " + std::to_string(event.button);
    case kButtonRelease:
      return "ButtonRelease " + std::to_string(event.button);
    case kMotion:
      return "Motion " + std::to_string(event.x) + "," + std::to_string(event.y);
  }
  return {};
}

std::vector<std::string> XTestClient::texts(const std::vector<Event>& events, bool withMotion) {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (withMotion || e.type != kMotion) out.push_back(text(e));
  return out;
}

// The keymap is 256 bits, one per keycode: bit code % 8 of byte code / 8.
std::vector<unsigned> XTestClient::keysDown() const {
  char keys[32];
  XQueryKeymap(display_, keys);
  std::vector<unsigned> down;
  for (unsigned code = 0; code < 256; ++code)
    if ((keys[code / 8] & (1 << (code % 8))) != 0) down.push_back(code);
  return down;
}

std::vector<unsigned> XTestClient::buttonsDown() const {
  Window rootReturn = 0;
  Window childReturn = 0;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  XQueryPointer(display_, window_, &rootReturn, &childReturn, &rootX, &rootY, &x, &y, &mask);
  std::vector<unsigned> down;
  // Only buttons 1 to 5 have core mask bits, reported as 1 to 5.
  const unsigned masks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask, Button5Mask};
  for (unsigned b = 0; b < 5; ++b)
    if ((mask & masks[b]) != 0) down.push_back(b + 1);
  return down;
}

// Sets the rate on the core keyboard and switches the server-wide repeat mode.
void XTestClient::setDesktopRepeat(const Repeat& repeat) {
  XkbSetAutoRepeatRate(display_, XkbUseCoreKbd, repeat.delay, repeat.interval);
  XKeyboardControl control{};
  control.auto_repeat_mode = repeat.on ? AutoRepeatModeOn : AutoRepeatModeOff;
  XChangeKeyboardControl(display_, KBAutoRepeatMode, &control);
  XSync(display_, False);
}

XTestClient::Repeat XTestClient::keyboardRepeat(const std::string& device) const {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  // Reads the named device rather than the core keyboard, so a slave keyboard's own settings show.
  keyboard->device_spec = static_cast<unsigned short>(deviceNamed(display_, device));
  XkbGetControls(display_, XkbRepeatKeysMask | XkbControlsEnabledMask, keyboard);
  const Repeat repeat{(keyboard->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0,
                      keyboard->ctrls->repeat_delay, keyboard->ctrls->repeat_interval};
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  return repeat;
}

bool XTestClient::keyRepeats(const std::string& device, unsigned keycode) const {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  keyboard->device_spec = static_cast<unsigned short>(deviceNamed(display_, device));
  XkbGetControls(display_, XkbPerKeyRepeatMask, keyboard);
  // The per-key table holds one bit per keycode, laid out like the keymap.
  const bool repeats = ((keyboard->ctrls->per_key_repeat[keycode / 8] >> (keycode % 8)) & 1) != 0;
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  return repeats;
}

void XTestClient::setKeyboardRepeat(const std::string& device, const Repeat& repeat) {
  const unsigned id = deviceNamed(display_, device);
  XkbSetAutoRepeatRate(display_, id, repeat.delay, repeat.interval);
  XkbChangeEnabledControls(display_, id, XkbRepeatKeysMask, repeat.on ? XkbRepeatKeysMask : 0);
  XSync(display_, False);
}

void XTestClient::attachKeyboard(const std::string& device, bool attached) {
  XIAnyHierarchyChangeInfo change{};
  if (attached) {
    // Attaching joins the device to the master named kCoreKeyboard; detaching leaves it floating.
    change.attach = {XIAttachSlave, static_cast<int>(deviceNamed(display_, device)),
                     static_cast<int>(deviceNamed(display_, kCoreKeyboard))};
  } else {
    change.detach = {XIDetachSlave, static_cast<int>(deviceNamed(display_, device))};
  }
  XIChangeHierarchy(display_, &change, 1);
  XSync(display_, False);
}

int XTestClient::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int XTestClient::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

XTestClient::Point XTestClient::pointer() const {
  Window rootReturn = 0;
  Window childReturn = 0;
  Point root{};
  Point inWindow{};
  unsigned mask = 0;
  XQueryPointer(display_, window_, &rootReturn, &childReturn, &root.x, &root.y, &inWindow.x,
                &inWindow.y, &mask);
  // Root coordinates; the window-relative ones are read and dropped.
  return root;
}

unsigned XTestClient::keycodeFor(unsigned long keysym) const {
  return XKeysymToKeycode(display_, keysym);
}

unsigned XTestClient::spareKeycode() const {
  int minKeycode = 0;
  int maxKeycode = 0;
  XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
  int perKeycode = 0;
  KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode),
                                    maxKeycode - minKeycode + 1, &perKeycode);
  unsigned spare = 0;
  // Searches down from the highest keycode for one with no keysym at any level; returns 0 when
  // none is free.
  for (int code = maxKeycode; code >= minKeycode && spare == 0; --code) {
    bool empty = true;
    for (int i = 0; i < perKeycode; ++i)
      if (map[(code - minKeycode) * perKeycode + i] != NoSymbol) empty = false;
    if (empty) spare = static_cast<unsigned>(code);
  }
  XFree(map);
  return spare;
}

void XTestClient::bindKeycode(unsigned keycode, unsigned long keysym) {
  KeySym sym = keysym;
  // Binds the keysym at level 0 of that one keycode only.
  XChangeKeyboardMapping(display_, static_cast<int>(keycode), 1, &sym, 1);
  XSync(display_, False);
}

void XTestClient::warpPointer(int x, int y) {
  XWarpPointer(display_, None, RootWindow(display_, DefaultScreen(display_)), 0, 0, 0, 0, x, y);
  XSync(display_, False);
}

void tapKeycode(unsigned keycode) {
  Display* display = openDisplay();
  XTestFakeKeyEvent(display, keycode, True, CurrentTime);
  // Closing the connection flushes both fake events to the server.
  XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  XCloseDisplay(display);
}

std::string textProperty(unsigned long window, const char* name) {
  Display* display = openDisplay();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::string text;
  // Asks for up to 1024 32-bit units of the property, of any type; the result is empty when the
  // property is missing or the request fails.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &rest, &data) == Success &&
      data != nullptr) {
    text.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  XCloseDisplay(display);
  return text;
}

}  // namespace tolvani::e2e
