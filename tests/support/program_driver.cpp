/*
 * Drives the installed program end to end from the test process. The constructor's order matters:
 * display, install, the pad's state file, its FIFO device and a shared record of looks, an empty
 * pad state, the caller's prepare, then the start under a preloaded test pad library. Windows are
 * matched to the program by _NET_WM_PID, and inputs are faked with XTest, each followed by
 * settle(). wait() polls a condition up to a cap. status() reaps the program and clears pid_,
 * which restart(), signal() and shownWindows() depend on.
 */
#include "tests/support/program_driver.h"

// Qt before X, whose macros (Status) Qt's headers would meet.
#include <QImage>

#include "platform/linux/qt_image.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/linux/guardian.h"
#include "platform/linux/x_screen_grabber.h"

// The process's own environment, which environmentWith copies and edits.
extern char** environ;

namespace tolvani::e2e {

namespace {

// How long the program gets to show what an input did: its views catch up once per
// turn of its event loop.
constexpr auto kSettle = std::chrono::milliseconds(150);
// How often wait() polls its condition.
constexpr auto kTick = std::chrono::milliseconds(10);

// Beside the program's folder: its output, and the state of the test pad.
constexpr const char* kLog = "protokoll.txt";
// File names under the driver's temp folder. The pad's device and looks paths are derived from the
// pad file's path.
constexpr const char* kPad = "pad";

// Starts argv[0] (a path, or a name looked for on PATH) in folder with the given environment,
// its output appended to log.
pid_t start(const std::vector<std::string>& argv, const std::filesystem::path& folder,
            const std::vector<std::string>& env, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they were added, so the child changes into folder before it opens
  // log. A relative log path would be found inside folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  // Standard error goes to the same appended log, after standard output has been opened on it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // Both arrays must end in a null pointer. Their strings stay owned by argv and env, which
  // outlive the spawn.
  args.push_back(nullptr);
  std::vector<char*> environment;
  for (const auto& e : env) environment.push_back(const_cast<char*>(e.c_str()));
  environment.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH when argv[0] holds no slash. It reports failure by its return value
  // rather than errno, hence strerror(error).
  const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

// This process's environment with the given variables set in place of their old values;
// a name without "=" clears that variable.
std::vector<std::string> environmentWith(const std::vector<std::string>& assignments) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    // Compares names only. "QT_QPA_PLATFORM=xcb" drops an inherited QT_QPA_PLATFORM=wayland, and a
    // bare "DISPLAY" drops DISPLAY without adding anything.
    for (const auto& g : assignments) replaced = replaced || g.substr(0, g.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  // Assignments come last, in their order; a name assigned twice appears twice.
  for (const auto& g : assignments)
    if (g.find('=') != std::string::npos) env.push_back(g);
  return env;
}

std::string titleOf(Display* display, Window window) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::string title;
  // Reads _NET_WM_NAME as UTF-8, up to 1024 32-bit units; with format 8, count is the number of
  // bytes. Without it, the title falls back to WM_NAME through XFetchName. An empty title means
  // neither was set.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024,
                         False, XInternAtom(display, "UTF8_STRING", False), &actualType, &format,
                         &count, &rest, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) != 0 && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

// A property of window made of 32-bit items of type: its items, none when it has none.
std::vector<unsigned long> property32(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 32, False, type, &actualType,
                         &format, &count, &rest, &data) != Success ||
      data == nullptr)
    return items;
  // Xlib hands 32-bit items over as longs.
  const auto* first = reinterpret_cast<unsigned long*>(data);
  // Any other format leaves items empty, but the returned data is still freed.
  if (format == 32) items.assign(first, first + count);
  XFree(data);
  return items;
}

// Message boxes are the only dialog windows the program shows.
bool isMessage(Display* display, Window window) {
  const auto types = property32(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  return std::find(types.begin(), types.end(), XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False)) !=
         types.end();
}

// The process that shows window, as its _NET_WM_PID says; -1 when it says none.
pid_t processOf(Display* display, Window window) {
  const auto pid = property32(display, window, "_NET_WM_PID", XA_CARDINAL);
  // Exactly one item is required; an absent or malformed property gives -1.
  return pid.size() == 1 ? static_cast<pid_t>(pid[0]) : -1;
}

bool visible(Display* display, Window window) {
  XWindowAttributes a;
  // IsViewable needs the window and all its ancestors mapped. A window that no longer exists fails
  // the call and counts as not visible.
  return XGetWindowAttributes(display, window, &a) != 0 && a.map_state == IsViewable;
}

// The shown top-level windows, bottom first.
std::vector<Window> visibleWindows(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> out;
  // XQueryTree lists the root's children in stacking order, bottom first, which onTop relies on.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return out;
  for (unsigned i = 0; i < count; ++i)
    if (visible(display, children[i])) out.push_back(children[i]);
  if (children != nullptr) XFree(children);
  return out;
}

// A process as /proc/PID/stat shows it: "PID (name) state parent ...".
struct Process {
  std::string name;
  char state = 0;
  pid_t parent = 0;
};

std::optional<Process> processStatus(pid_t process) {
  std::ifstream in("/proc/" + std::to_string(process) + "/stat");
  std::string row;
  if (!std::getline(in, row)) return std::nullopt;
  const auto openParen = row.find('(');
  // rfind is used because the name itself may hold parentheses or spaces. The state letter and the
  // parent PID follow the last ')'.
  const auto closeParen = row.rfind(')');
  if (openParen == std::string::npos || closeParen == std::string::npos || closeParen < openParen)
    return std::nullopt;
  Process p;
  p.name = row.substr(openParen + 1, closeParen - openParen - 1);
  std::istringstream rest(row.substr(closeParen + 1));
  rest >> p.state >> p.parent;
  return p;
}

// A window of the program can go between the query of the tree and the look at it: a
// window that is gone is no error to the driver.
XErrorHandler otherErrors = nullptr;
int windowError(Display* display, XErrorEvent* error) {
  // Ignoring BadWindow lets gone() and the window scans ask about windows that have closed. Every
  // other error goes to the handler that was installed before.
  if (error->error_code == BadWindow) return 0;
  return otherErrors(display, error);
}

}  // namespace

CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment,
                         const std::filesystem::path& folder) {
  const tests::TempFolder temp{"tolvani-lauf"};
  const std::filesystem::path log = temp.path() / "ausgabe.txt";
  int status = 0;
  // Blocks until the command ends. Its output file lies in temp and is read while temp still
  // exists.
  waitpid(start(argv, folder, environmentWith(environment), log), &status, 0);
  std::ifstream in(log);
  std::ostringstream output;
  output << in.rdbuf();
  // A command ended by a signal reports status -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
}

void install(const std::filesystem::path& folder) {
  // Installs the build tree TOLVANI_BUILD into folder with the configured cmake; on failure the
  // message carries the command's output.
  const CommandResult result = runCommand({TOLVANI_CMAKE, "--install", TOLVANI_BUILD, "--prefix", folder.string()});
  if (result.status != 0) throw std::runtime_error("cmake --install failed:\n" + result.output);
}

// The condition is checked before any sleep, so a true condition returns at once and even a zero
// cap checks it once. Otherwise it is polled every kTick until cap has passed.
bool wait(const std::function<bool()>& condition, std::chrono::milliseconds cap) {
  const auto end = std::chrono::steady_clock::now() + cap;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kTick);
  }
  return true;
}

// folder_ defaults to a path inside temp_, so temp_ must be constructed before folder_.
ProgramDriver::ProgramDriver(const std::function<void(const std::filesystem::path&)>& prepare,
                             const std::vector<std::string>& environment,
                             const std::filesystem::path& folder)
    : folder_(folder.empty() ? temp_.path() / "tolvani" : folder), environment_(environment) {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("ProgramDriver: cannot open the X display");
  // The handler is process-wide. A second driver finds windowError already set and keeps, as
  // otherErrors, the handler that the first one replaced.
  if (XErrorHandler before = XSetErrorHandler(windowError); before != windowError) otherErrors = before;

  install(programFolder());

  const std::filesystem::path padPath = temp_.path() / kPad;
  // Truncated so that no state from an earlier run is read; pad({}) below fills it.
  padFile_ = open(padPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  if (padFile_ < 0) throw std::runtime_error("ProgramDriver: cannot write the pad state");
  // Open for writing and reading, so the pipe never lacks a writer and opening never waits.
  const std::string device = tests::devicePath(padPath.string());
  if (mkfifo(device.c_str(), 0600) != 0 || (padDevice_ = open(device.c_str(), O_RDWR | O_NONBLOCK)) < 0)
    throw std::runtime_error("ProgramDriver: cannot make the pad's device node");
  const std::string looks = tests::looksPath(padPath.string());
  const int looksFile = open(looks.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The file gets the record's size before it is mapped. The test pad library in the program
  // writes the record and the driver only reads it, through a shared mapping that stays valid
  // after the descriptor is closed.
  void* record = looksFile < 0 || ftruncate(looksFile, sizeof(tests::PadLooks)) != 0
                     ? MAP_FAILED
                     : mmap(nullptr, sizeof(tests::PadLooks), PROT_READ, MAP_SHARED, looksFile, 0);
  if (looksFile >= 0) close(looksFile);
  if (record == MAP_FAILED)
    throw std::runtime_error("ProgramDriver: cannot make the record of the pad's looks");
  looks_ = static_cast<tests::PadLooks*>(record);
  // An empty state and its announcement are in place before the program starts. prepare may still
  // change the program folder before the start.
  pad({});
  if (prepare) prepare(programFolder());
  startProgram();
}

void ProgramDriver::startProgram() {
  // The test pad library is preloaded and told where the pad file lies. The caller's variables
  // come after these three. A bare name among them clears only an inherited variable, never one of
  // these three.
  std::vector<std::string> variables{std::string("LD_PRELOAD=") + TOLVANI_TEST_PAD_LIBRARY,
                                     std::string(tests::kTestPadVariable) + "=" + (temp_.path() / kPad).string(),
                                     "QT_QPA_PLATFORM=xcb"};
  variables.insert(variables.end(), environment_.begin(), environment_.end());
  // All runs append to the same log, so log() shows the output of every start.
  pid_ = start({(programFolder() / "tolvani").string()}, programFolder(), environmentWith(variables), temp_.path() / kLog);
}

void ProgramDriver::restart() {
  // pid_ is cleared only when status() has reaped the program, so restart needs that call first.
  if (pid_ > 0) throw std::logic_error("ProgramDriver: the program still runs");
  startProgram();
}

ProgramDriver::~ProgramDriver() {
  if (pid_ > 0) {
    // SIGKILL and a blocking waitpid leave no running or unreaped child behind.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (padFile_ >= 0) close(padFile_);
  if (padDevice_ >= 0) close(padDevice_);
  if (looks_ != nullptr) munmap(looks_, sizeof(tests::PadLooks));
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::filesystem::path ProgramDriver::programFolder() const { return folder_; }

std::string ProgramDriver::log() const {
  std::ifstream in(temp_.path() / kLog);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void ProgramDriver::pad(const tests::TestPadState& state) {
  // The whole state is rewritten at offset 0 before the byte on the device announces it, so the
  // program finds the new state when it hears the news.
  if (pwrite(padFile_, &state, sizeof state, 0) != static_cast<ssize_t>(sizeof state))
    throw std::runtime_error("ProgramDriver: cannot write the pad state");
  // A full pipe still says that there is news.
  if (write(padDevice_, "", 1) < 0 && errno != EAGAIN)
    throw std::runtime_error("ProgramDriver: cannot announce the pad state");
}

std::vector<ProgramDriver::WindowId> ProgramDriver::shownWindows() const {
  std::vector<WindowId> out;
  // Windows are matched by _NET_WM_PID, so the list is empty once pid_ has been cleared.
  for (const Window w : visibleWindows(display_))
    if (pid_ > 0 && processOf(display_, w) == pid_) out.push_back(w);
  return out;
}

std::vector<std::chrono::steady_clock::time_point> ProgramDriver::looks() const {
  using tests::PadLooks;
  // The library writes a look's slot before it counts the look.
  const std::uint64_t count =
      std::atomic_ref<std::uint64_t>(looks_->count).load(std::memory_order_acquire);
  std::vector<std::chrono::steady_clock::time_point> out;
  // The slots form a ring. With count at kSlots plus 2, the oldest two looks are overwritten, so
  // reading starts at look 2 and the slot index wraps as n modulo kSlots.
  for (std::uint64_t n = count > PadLooks::kSlots ? count - PadLooks::kSlots : 0; n < count; ++n)
    out.emplace_back(std::chrono::nanoseconds(looks_->ns[n % PadLooks::kSlots]));
  return out;
}

ProgramDriver::WindowId ProgramDriver::window(const std::string& title, std::chrono::milliseconds cap) {
  WindowId found = 0;
  wait(
      [&] {
        // Message boxes are skipped. With several matching windows, the topmost one is kept.
        for (const Window w : shownWindows())
          if (!isMessage(display_, w) && titleOf(display_, w) == title) found = w;
        return found != 0;
      },
      cap);
  return found;
}

bool ProgramDriver::gone(WindowId window, std::chrono::milliseconds cap) {
  // Also true for a window that no longer exists, since visible() then fails.
  return wait([&] { return !visible(display_, window); }, cap);
}

ProgramDriver::WindowId ProgramDriver::message(std::chrono::milliseconds cap) {
  Window found = 0;
  wait(
      [&] {
        // The topmost dialog of the program wins, or 0 is returned when none shows within cap.
        for (const Window w : shownWindows())
          if (isMessage(display_, w)) found = w;
        return found != 0;
      },
      cap);
  return found;
}

std::vector<ProgramDriver::WindowId> ProgramDriver::messageBoxes() const {
  std::vector<WindowId> out;
  for (const Window w : shownWindows())
    if (isMessage(display_, w)) out.push_back(w);
  return out;
}

bool ProgramDriver::onTop(WindowId window) const {
  const std::vector<Window> shown = visibleWindows(display_);
  // Looks from the top down at all shown top-level windows, the program's or not, skipping
  // dialogs. A message box over the window therefore does not stop it from counting as on top.
  const auto top = std::find_if(shown.rbegin(), shown.rend(),
                                [&](Window w) { return !isMessage(display_, w); });
  return top != shown.rend() && *top == window;
}

bool ProgramDriver::answer(WindowId message, unsigned long keysym) {
  // Focus comes first so that the key reaches the message box. Success means the box went away
  // within gone()'s default cap.
  focus(message);
  key(keysym);
  return gone(message);
}

bool ProgramDriver::confirmMessage(std::chrono::milliseconds cap) {
  const WindowId box = message(cap);
  return box != 0 && answer(box, XK_Return);
}

ProgramDriver::Point ProgramDriver::place(WindowId window) const {
  Point p;
  Window kind = 0;
  // The window's origin in root coordinates, which the XTest motion needs; the child window
  // returned is not used.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &p.x, &p.y, &kind);
  return p;
}

ProgramDriver::Point ProgramDriver::size(WindowId window) const {
  XWindowAttributes a{};
  XGetWindowAttributes(display_, window, &a);
  return {a.width, a.height};
}

void ProgramDriver::settle() const {
  // XSync waits until the server has handled every request sent so far, then the program gets
  // kSettle to react.
  XSync(display_, False);
  std::this_thread::sleep_for(kSettle);
}

void ProgramDriver::pointAt(WindowId window, Point point) {
  const Point o = place(window);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), o.x + point.x, o.y + point.y, CurrentTime);
  settle();
}

void ProgramDriver::click(WindowId window, Point point, unsigned button) {
  const Point o = place(window);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), o.x + point.x, o.y + point.y, CurrentTime);
  // Press and release follow at once: a single click at the point just moved to.
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  settle();
}

void ProgramDriver::focus(WindowId window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  settle();
}

void ProgramDriver::raiseWindow(WindowId window) {
  XRaiseWindow(display_, window);
  settle();
}

void ProgramDriver::key(unsigned long keysym, unsigned long modifier) {
  const auto keycode = [this](unsigned long sym) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    if (code == 0) throw std::runtime_error("ProgramDriver: no key for keysym " + std::to_string(sym));
    return code;
  };
  const KeyCode code = keycode(keysym);
  // A keysym that is not on its key's first level needs Shift: 'A' shares a key with 'a' and sits
  // on level 1. The modifier goes down first and comes up last, around Shift and the key.
  const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  const KeyCode modifierKey = modifier != 0 ? keycode(modifier) : 0;
  if (modifierKey != 0) XTestFakeKeyEvent(display_, modifierKey, True, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  if (modifierKey != 0) XTestFakeKeyEvent(display_, modifierKey, False, CurrentTime);
  settle();
}

void ProgramDriver::type(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto chars = static_cast<unsigned char>(text[i]);
    // Printable ASCII characters are their own keysyms.
    if (chars < 0x80) {
      key(chars);
      continue;
    }
    // A Latin-1 letter is two bytes of UTF-8; its keysym is its code point.
    if ((chars & 0xE0) != 0xC0 || i + 1 == text.size())
      throw std::runtime_error("ProgramDriver: cannot type " + text);
    // For example, "é" is C3 A9, so (0x03 << 6) | 0x29 gives keysym 0xE9.
    const unsigned long keysym = ((chars & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
    // A character that no key carries is typed on a key borrowed for the moment.
    if (XKeysymToKeycode(display_, keysym) != 0)
      key(keysym);
    else
      typeOnFreeKey(keysym);
  }
}

void ProgramDriver::typeOnFreeKey(unsigned long keysym) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display_, &first, &last);
  int width = 0;
  // The mapping holds width keysyms per key code. The search runs from the highest code down and
  // takes the first key with no symbol at all.
  KeySym* mapping = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &width);
  KeyCode freeKey = 0;
  for (int code = last; code >= first && freeKey == 0; --code) {
    const KeySym* symbols = mapping + (code - first) * width;
    if (std::all_of(symbols, symbols + width, [](KeySym k) { return k == NoSymbol; }))
      freeKey = static_cast<KeyCode>(code);
  }
  XFree(mapping);
  if (freeKey == 0) throw std::runtime_error("ProgramDriver: no free key for keysym " + std::to_string(keysym));
  // On both levels, so that no Shift is needed. The program reads the changed keymap from the
  // server when it hears of the change: it gets the time for that before the key comes and
  // before the key loses its character again.
  KeySym both[2] = {keysym, keysym};
  XChangeKeyboardMapping(display_, freeKey, 2, both, 1);
  settle();
  XTestFakeKeyEvent(display_, freeKey, True, CurrentTime);
  XTestFakeKeyEvent(display_, freeKey, False, CurrentTime);
  settle();
  KeySym none[2] = {NoSymbol, NoSymbol};
  XChangeKeyboardMapping(display_, freeKey, 2, none, 1);
  settle();
}

std::string ProgramDriver::pixel(WindowId window, const QRect& area) const {
  // The raw bytes are only compared for equality; a failed grab gives an empty string.
  XImage* picture = XGetImage(display_, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  if (picture == nullptr) return {};
  std::string data(picture->data, static_cast<std::size_t>(picture->bytes_per_line) * static_cast<std::size_t>(picture->height));
  XDestroyImage(picture);
  return data;
}

bool ProgramDriver::savePicture(WindowId window, const std::filesystem::path& file) const {
  // Time for the last input to be painted.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Point o = place(window);
  const Point g = size(window);
  // The whole screen is grabbed and cut to the window's place and size, so anything lying over the
  // window shows in the picture too.
  const QImage picture = platform::toQImage(platform::XScreenGrabber().grab()).copy(o.x, o.y, g.x, g.y);
  return !picture.isNull() && picture.save(QString::fromStdString(file.string()));
}

bool ProgramDriver::untilShown(WindowId window, const QRect& area, const std::function<void()>& input,
                               std::chrono::milliseconds cap) {
  const std::string before = pixel(window, area);
  input();
  std::string last = before;
  // True once the area differs from before and has stayed the same over two successive reads. A
  // first changed read only sets last, and the next equal read ends the wait. False when nothing
  // changes within cap.
  return wait(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string now = pixel(window, area);
        const bool still = now != before && now == last;
        last = now;
        return still;
      },
      cap);
}

void ProgramDriver::closeWindow(WindowId window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // WM_DELETE_WINDOW asks the window to close, as a window manager would, so the program may still
  // answer with a message instead of closing.
  XSendEvent(display_, window, False, NoEventMask, &e);
  settle();
}

std::optional<int> ProgramDriver::status(std::chrono::milliseconds cap) {
  if (pid_ <= 0) return std::nullopt;
  int status = 0;
  // WNOHANG polls without blocking. A reaped program clears pid_, so a second call returns no
  // status.
  const bool ended = wait([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, cap);
  if (!ended) return std::nullopt;
  pid_ = -1;
  return status;
}

int ProgramDriver::end(std::chrono::milliseconds cap) {
  const auto s = status(cap);
  // -1 when the program did not end within cap or was ended by a signal.
  return s && WIFEXITED(*s) ? WEXITSTATUS(*s) : -1;
}

int ProgramDriver::signalEnd(std::chrono::milliseconds cap) {
  const auto s = status(cap);
  // 0 when the program did not end within cap or exited on its own.
  return s && WIFSIGNALED(*s) ? WTERMSIG(*s) : 0;
}

void ProgramDriver::signal(int number) {
  // Does nothing once the program has been reaped.
  if (pid_ > 0) kill(pid_, number);
}

pid_t ProgramDriver::guardian() const {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only numeric entries of /proc are processes. One that vanishes before its stat is read is
    // skipped.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto s = processStatus(std::stoi(name));
    // The guardian is the program's child with the name platform::kGuardianName; -1 when none is
    // found.
    if (s && s->parent == pid_ && s->name == platform::kGuardianName) return std::stoi(name);
  }
  return -1;
}

void ProgramDriver::closeDisplay() {
  // The destructor then skips closing the display again.
  if (display_ != nullptr) XCloseDisplay(display_);
  display_ = nullptr;
}

bool isRunning(pid_t process) {
  const auto s = processStatus(process);
  // A zombie has ended but has not been reaped, so it counts as not running, as does a process
  // with no /proc entry.
  return s && s->state != 'Z';
}

}  // namespace tolvani::e2e
