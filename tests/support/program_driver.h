#pragma once
// The real program, driven as a user drives it. It is installed into a fresh folder
// with `cmake --install` and started there with the test pad preloaded; its windows
// are found on the X display by their titles, and the pointer and the keyboard reach
// them through XTest at the places the views' twips layouts give their controls.
//
// Without a window manager each top-level window stands where the program put it and
// no click moves the keyboard focus: the driver gives it to a window, as a window
// manager would on a click, where a key press is to follow.
//
// The driver sees only its own program's windows (by the process each names in
// _NET_WM_PID), so that two programs on one display are told apart.
//
// The header leaves out the X headers on purpose: they define KeyPress and friends
// as macros.

#include <sys/types.h>

#include <QRect>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_pad.h"

typedef struct _XDisplay Display;

namespace tolvani::e2e {

// How long a wait for what the program shows or does may take at the most: a test that
// waits for something to happen only pays for it when it fails, and a busy machine (many
// tests at once) can take seconds to start a program or show a window.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

class ProgramDriver {
 public:
  using WindowId = unsigned long;  // an X window id, 0 for none
  struct Point {
    int x = 0;
    int y = 0;
    Point operator+(Point p) const { return {x + p.x, y + p.y}; }
  };

  // Installs the program into a fresh folder and starts it there with the pad at rest;
  // prepare, when given, gets the folder first (to lay a database or Gamepad.xml there).
  // environment sets ("NAME=value") or clears ("NAME") variables of the program's environment.
  // folder, when given, is where to install in place of a fresh folder (on a file system of
  // the test's choosing); the caller keeps it. Throws std::runtime_error when the
  // install or the start fails or there is no display.
  explicit ProgramDriver(const std::function<void(const std::filesystem::path&)>& prepare = {},
                         const std::vector<std::string>& environment = {},
                         const std::filesystem::path& folder = {});
  // Kills the program if it still runs and removes the fresh folder.
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // The folder the program was installed into and runs in: Belegung.qmb is made here.
  std::filesystem::path programFolder() const;
  // The program's own output so far, for failure messages.
  std::string log() const;

  // Moves the test pad: the program reads this state as joystick 0 from its next update,
  // which the pad's device node announces as a real pad's does.
  void pad(const tests::TestPadState& state);
  // When the program looked at the pad's device node, oldest first: while a scheme runs,
  // at each wake-up of its timers. Covers the last minute of looks.
  std::vector<std::chrono::steady_clock::time_point> looks() const;

  // The shown top-level window titled title that is not a message box; 0 when none
  // appeared within cap.
  WindowId window(const std::string& title, std::chrono::milliseconds cap = kPatience);
  // Whether window is hidden or gone within cap.
  bool gone(WindowId window, std::chrono::milliseconds cap = kPatience);
  // The shown message box; 0 when none appeared within cap.
  WindowId message(std::chrono::milliseconds cap = kPatience);
  // Every shown message box, bottom first.
  std::vector<WindowId> messageBoxes() const;
  // Gives the message box the focus and answers it with the key of keysym (Return: its
  // default button; Escape: "Nein" of a question); whether it went.
  bool answer(WindowId message, unsigned long keysym);
  // Waits for a message box and answers it with Return; whether one came within cap.
  bool confirmMessage(std::chrono::milliseconds cap = kPatience);
  // Whether window stands above every other shown window on the display, any program's,
  // message boxes left out.
  bool onTop(WindowId window) const;
  // The window's top-left corner on the screen, and its size.
  Point place(WindowId window) const;
  Point size(WindowId window) const;

  // Input. Points are in pixels of the window's client area. Each call waits a moment
  // afterwards, so that the program has shown what it did before the next input comes.
  void pointAt(WindowId window, Point point);
  void click(WindowId window, Point point, unsigned button = 1);
  void focus(WindowId window);
  // Puts the window above the others, as a window manager does when the user clicks into it:
  // without one, each window the program opens lies where the program put it, over the others.
  void raiseWindow(WindowId window);
  // Presses and releases the key of keysym, with Shift where the keymap puts it on the
  // shifted level; with the key of modifier held down around it when that is given.
  void key(unsigned long keysym, unsigned long modifier = 0);
  // Types text (UTF-8) of printable ASCII characters and Latin-1 letters such as umlauts.
  void type(const std::string& text);
  // Runs input, then waits until the window shows something else in area (pixels of
  // its client area) and holds still there: for inputs that open or slide in the control
  // the next input goes to. Whether that happened within cap.
  bool untilShown(WindowId window, const QRect& area, const std::function<void()>& input,
                  std::chrono::milliseconds cap = kPatience);
  // The pixels the window shows in area (pixels of its client area), to compare.
  std::string pixel(WindowId window, const QRect& area) const;
  // Saves what the window shows on the screen now, windows above it included, as a PNG file;
  // whether that worked.
  bool savePicture(WindowId window, const std::filesystem::path& file) const;
  // Asks the window to close, as the close box of a window manager does.
  void closeWindow(WindowId window);

  // The program's exit status once it ended, -1 when it did not end within cap or was
  // ended by a signal.
  int end(std::chrono::milliseconds cap = kPatience);
  // The signal that ended the program, 0 when it did not end by a signal within cap.
  int signalEnd(std::chrono::milliseconds cap = kPatience);

  // Starts the program again in its folder, the pad as it stands, once the one before has
  // ended and end() or signalEnd() has seen it go.
  void restart();

  // The running program's process, and a signal sent to it.
  pid_t pid() const { return pid_; }
  void signal(int number);
  // The program's guardian process, by its name among the program's children; -1 when none.
  pid_t guardian() const;

  // Closes the driver's own connection to the display, so that the server can go away
  // under the program. Afterwards only end() and signalEnd() are of use.
  void closeDisplay();

 private:
  void startProgram();
  // The program's shown top-level windows, bottom first.
  std::vector<WindowId> shownWindows() const;
  // The program's wait status once it ended within cap.
  std::optional<int> status(std::chrono::milliseconds cap);
  void settle() const;
  // Types the character of keysym on a key the keymap leaves free, given that character for
  // the while.
  void typeOnFreeKey(unsigned long keysym);

  tests::TempFolder temp_{"tolvani-programm"};
  std::filesystem::path folder_;
  // What the program's environment changes: kept for a start again.
  std::vector<std::string> environment_;
  int padFile_ = -1;
  int padDevice_ = -1;
  // Mapped for reading: the program's library writes it.
  tests::PadLooks* looks_ = nullptr;
  pid_t pid_ = -1;
  Display* display_ = nullptr;
};

// A command run to its end: its exit status (-1 when a signal ended it) and its output.
struct CommandResult {
  int status = -1;
  std::string output;
};
// Runs argv (argv[0] a path, or a name looked for on PATH) in folder to its end, with this
// process's environment changed by environment as ProgramDriver's is.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment = {},
                         const std::filesystem::path& folder = "/");

// Installs the program from this build into folder as `cmake --install` lays it out: the
// program, its help page and default picture. Throws std::runtime_error with cmake's output
// when that fails.
void install(const std::filesystem::path& folder);

// Polls condition until it holds; false when it did not within cap.
bool wait(const std::function<bool()>& condition,
          std::chrono::milliseconds cap = kPatience);

// Whether process runs: one that is gone, or a zombie waiting to be reaped, does not.
bool isRunning(pid_t process);

// The middle of a control's place, as ui::tw gives it from the views' twips.
inline ProgramDriver::Point centre(const QRect& place) { return {place.center().x(), place.center().y()}; }

}  // namespace tolvani::e2e
