#include "platform/linux/guardian.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bitset>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/linux/ending_signals.h"

namespace tolvani::platform {

namespace {

// One record on the pipe: small and of fixed size, so that each write is atomic.
struct Record {
  std::uint8_t kind;
  std::uint8_t down;
  std::uint16_t code;
};
static_assert(sizeof(Record) == 4);

constexpr std::uint8_t kKey = 1;
constexpr std::uint8_t kButton = 2;
constexpr std::uint8_t kGoodbye = 3;

// A lost X connection leaves nothing to let go of.
int quietEnd(Display*) { _exit(0); }

// The guardian's whole life, in the forked child.
[[noreturn]] void guard(int records, int ready) {
  prctl(PR_SET_NAME, kGuardianName);
  for (const int s : kEndingSignals) std::signal(s, SIG_IGN);
  Display* display = XOpenDisplay(nullptr);
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (display == nullptr || !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
    _exit(1);
  XSetIOErrorHandler(quietEnd);
  const char yes = 1;
  if (write(ready, &yes, 1) != 1) _exit(1);
  close(ready);

  std::bitset<256> keys;
  std::bitset<4> buttons;
  std::array<char, 64 * sizeof(Record)> buffer{};
  std::size_t filled = 0;
  for (;;) {
    pollfd fds[2] = {{records, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Whatever the server sends is read and dropped; a closed connection ends here.
    if (fds[1].revents != 0)
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
      }
    if (fds[0].revents == 0) continue;
    const ssize_t n = read(records, buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
    std::size_t at = 0;
    for (; at + sizeof(Record) <= filled; at += sizeof(Record)) {
      Record r{};
      std::memcpy(&r, buffer.data() + at, sizeof r);
      if (r.kind == kGoodbye) _exit(0);
      if (r.kind == kKey && r.code < keys.size()) keys[r.code] = r.down != 0;
      if (r.kind == kButton && r.code < buttons.size()) buttons[r.code] = r.down != 0;
    }
    std::memmove(buffer.data(), buffer.data() + at, filled - at);
    filled -= at;
  }
  // The pipe closed without a goodbye: the program ended without letting go.
  for (unsigned code = 0; code < keys.size(); ++code)
    if (keys[code]) XTestFakeKeyEvent(display, code, False, CurrentTime);
  for (unsigned button = 1; button < buttons.size(); ++button)
    if (buttons[button]) XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
  _exit(0);
}

}  // namespace

Guardian::Guardian() {
  const std::runtime_error failed(
      "Tolvani läuft ohne Wächter: endet es unerwartet, bleiben gedrückte Tasten und Maustasten "
      "gedrückt.");
  int records[2];
  int ready[2];
  if (pipe2(records, O_CLOEXEC) != 0) throw failed;
  if (pipe2(ready, O_CLOEXEC) != 0) {
    close(records[0]);
    close(records[1]);
    throw failed;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(records[1]);
    close(ready[0]);
    guard(records[0], ready[1]);
  }
  close(records[0]);
  close(ready[1]);
  // The guardian says it is ready, or ends without a word.
  char yes = 0;
  ssize_t n = 0;
  while (pid_ > 0 && (n = read(ready[0], &yes, 1)) < 0 && errno == EINTR) {
  }
  close(ready[0]);
  if (n != 1) {
    close(records[1]);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    throw failed;
  }
  pipe_ = records[1];
}

Guardian::~Guardian() {
  send(kGoodbye, 0, false);
  close(pipe_);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void Guardian::key(unsigned keycode, bool down) { send(kKey, keycode, down); }

void Guardian::button(unsigned button, bool down) { send(kButton, button, down); }

void Guardian::send(unsigned char kind, unsigned code, bool down) {
  const Record r{kind, static_cast<std::uint8_t>(down ? 1 : 0), static_cast<std::uint16_t>(code)};
  while (write(pipe_, &r, sizeof r) < 0 && errno == EINTR) {
  }
}

}  // namespace tolvani::platform
