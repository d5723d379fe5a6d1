#pragma once
// A window covering the whole screen that holds the input focus and records
// the key, button and motion events the X server delivers to it. End-to-end
// tests inject input and compare what arrived here. A second client can listen
// to the same window's keys, to see them as another program does (with or without
// XKB detectable auto-repeat, as Wine turns it on).
//
// The header leaves out the X headers on purpose: they define KeyPress and
// friends as macros.

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace tolvani::e2e {

class XTestClient {
 public:
  enum class Type { KeyPress, KeyRelease, ButtonPress, ButtonRelease, Motion };
  struct Event {
    Type type;
    unsigned long keysym = 0;  // keys: the unshifted keysym of the keycode
    unsigned keycode = 0;      // keys
    unsigned button = 0;       // buttons
    int x = 0;                 // root coordinates of the pointer
    int y = 0;
    unsigned long time = 0;                           // the server's time stamp, in ms
    std::chrono::steady_clock::time_point arrived{};  // when this client read it
  };

  // Opens its own connection to $DISPLAY, maps the window, focuses it and puts
  // the pointer into it. Throws std::runtime_error when there is no display, or
  // when detectable auto-repeat was asked for and the server lacks it: a held key's
  // repeats then arrive as presses alone.
  explicit XTestClient(bool detectableAutoRepeat = false);
  // A client on a connection of its own that hears the keys reaching window's window;
  // it has no window of its own.
  XTestClient(const XTestClient& window, bool detectableAutoRepeat);
  ~XTestClient();
  XTestClient(const XTestClient&) = delete;
  XTestClient& operator=(const XTestClient&) = delete;

  // Every event that arrives until none came for quietFor (at most a few seconds in all).
  std::vector<Event> collect(std::chrono::milliseconds quietFor = std::chrono::milliseconds(150));
  // The next event, waited for as long as cap; none when none came.
  std::optional<Event> next(std::chrono::milliseconds cap);

  // What arrived of one key: the server's times of its presses, its releases, and the
  // server's time of the last release (0 when none came).
  struct KeyHistory {
    std::vector<unsigned long> presses;
    int releases = 0;
    unsigned long released = 0;
  };
  static KeyHistory history(const std::vector<Event>& events, unsigned keycode);

  // "KeyPress a", "KeyRelease Return", "ButtonPress 1", "Motion 10,20".
  static std::string text(const Event& event);
  // The texts of the events, motion left out unless asked for.
  static std::vector<std::string> texts(const std::vector<Event>& events, bool withMotion = false);

  // Takes the input focus back from whatever window holds it now.
  void focus();

  // Keycodes the server reports down right now.
  std::vector<unsigned> keysDown() const;
  // Pointer buttons (1..5) the server reports down right now.
  std::vector<unsigned> buttonsDown() const;

  // A keyboard's repeat of held keys: on or off, the delay and the interval in ms.
  struct Repeat {
    bool on = true;
    unsigned delay = 0;
    unsigned interval = 0;
    bool operator==(const Repeat&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Repeat& r) {
      return os << (r.on ? "on " : "off ") << r.delay << "/" << r.interval;
    }
  };
  // The desktop's repeat, as `xset r rate` and `xset r on|off` set it: for every keyboard.
  void setDesktopRepeat(const Repeat& repeat);
  // The repeat of a keyboard device, by its name as xinput lists it, and whether its
  // repeat map lets keycode repeat.
  Repeat keyboardRepeat(const std::string& device) const;
  bool keyRepeats(const std::string& device, unsigned keycode) const;
  // Sets one keyboard's repeat alone, as a device's own settings do.
  void setKeyboardRepeat(const std::string& device, const Repeat& repeat);
  // Detaches a slave keyboard from the master keyboard, or attaches it again: a keyboard
  // unplugged and plugged in.
  void attachKeyboard(const std::string& device, bool attached);
  // The master keyboard, the device XTest key events go through, and the keyboard Xvfb has
  // in place of a real one.
  static constexpr const char* kCoreKeyboard = "Virtual core keyboard";
  static constexpr const char* kXTestKeyboard = "Virtual core XTEST keyboard";
  static constexpr const char* kRealKeyboard = "Xvfb keyboard";

  int screenWidth() const;
  int screenHeight() const;
  struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Point& p) {
      return os << '(' << p.x << ',' << p.y << ')';
    }
  };
  Point pointer() const;
  void warpPointer(int x, int y);

  // Keymap helpers: the first keycode with keysym (0 when none), a keycode
  // without any symbol (0 when none), and binding one keysym to a keycode
  // (keysym 0 clears it).
  unsigned keycodeFor(unsigned long keysym) const;
  unsigned spareKeycode() const;
  void bindKeycode(unsigned keycode, unsigned long keysym);

 private:
  // The next event already read from the server; none when none is.
  std::optional<Event> take();

  Display* display_ = nullptr;
  unsigned long window_ = 0;
  bool ownWindow_ = true;
};

// Presses and releases a keycode through XTest on a connection of its own, for
// keys that no virtual-key code reaches.
void tapKeycode(unsigned keycode);

// The bytes of a text property of window ("WM_NAME", "_NET_WM_NAME"), read on a
// connection of its own; empty when the window has none.
std::string textProperty(unsigned long window, const char* name);

}  // namespace tolvani::e2e
