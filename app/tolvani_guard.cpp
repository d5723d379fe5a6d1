// tolvani-guard: the guardian that tolvani starts beside itself, with its end of their
// channel as descriptor 3 and the page of what the program holds down as descriptor 4
// (platform/linux/guard_channel.h). The X server keeps what XTest pressed after its client
// is gone, so the guardian keeps a connection of its own. When the program says goodbye, or
// its end of the channel closes because it ended in any way (killed, crashed, out of memory),
// the guardian lets go of what the page holds, gives the keyboard's repeat back to the
// desktop if the program held it, and ends. It injects nothing else and ignores the signals
// that end the program in order: a Ctrl+C reaches both, and the program lets go first.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

#include "platform/linux/ending_signals.h"
#include "platform/linux/guard_channel.h"
#include "platform/linux/repeat_leftover.h"

namespace {

using namespace tolvani::platform;

// A lost X connection leaves nothing to let go of.
int quietEnd(Display*) { _exit(0); }

// A request that fails (a keyboard that is gone) keeps nothing else from going up.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// The page, read only; null when descriptor 4 holds none.
const GuardPage* mapPage() {
  struct stat file {};
  if (fstat(kGuardPage, &file) != 0 || file.st_size != static_cast<off_t>(sizeof(GuardPage))) return nullptr;
  void* memory = mmap(nullptr, sizeof(GuardPage), PROT_READ, MAP_SHARED, kGuardPage, 0);
  close(kGuardPage);
  return memory == MAP_FAILED ? nullptr : static_cast<const GuardPage*>(memory);
}

bool isChannel(int fd) {
  int type = 0;
  socklen_t length = sizeof type;
  return getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_SEQPACKET;
}

Display* displayWithXTest() {
  Display* display = XOpenDisplay(nullptr);
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (display != nullptr && !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    XCloseDisplay(display);
    return nullptr;
  }
  return display;
}

void letGo(Display* display, RepeatLeftover& repeat, const HeldInput& held) {
  for (unsigned code = 0; code < held.keys.size(); ++code)
    if (held.keys[code]) XTestFakeKeyEvent(display, code, False, CurrentTime);
  for (unsigned button = 1; button < held.buttons.size(); ++button)
    if (held.buttons[button]) XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
  repeat.afterEnd(held.repeatOwner);
}

}  // namespace

int main() {
  // The program starts the guardian with these held back, so that none ends it before
  // it ignores them.
  sigset_t ending;
  sigemptyset(&ending);
  for (const int s : kEndingSignals) {
    std::signal(s, SIG_IGN);
    sigaddset(&ending, s);
  }
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);

  const GuardPage* page = mapPage();
  if (!isChannel(kGuardChannel) || page == nullptr) {
    std::cerr << kGuardianName << ": wird von tolvani gestartet.\n";
    return kGuardCannotRun;
  }
  Display* display = displayWithXTest();
  if (display == nullptr) return kGuardCannotRun;
  XSetIOErrorHandler(quietEnd);
  XSetErrorHandler(ignoreError);
  RepeatLeftover repeat(display);

  for (;;) {
    pollfd fds[2] = {{kGuardChannel, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // The server sends only keymap loads and keyboards joining; a closed connection ends here.
    if (fds[1].revents != 0)
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        repeat.take(event);
      }
    if (fds[0].revents == 0) continue;
    char message = 0;
    const ssize_t n = recv(kGuardChannel, &message, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    // Closed, or failed: the program is gone. The goodbye: it is ending.
    if (n <= 0 || message == kGoodbye) break;
  }
  letGo(display, repeat, page->held[page->latest.load(std::memory_order_acquire) & 1U]);
  return 0;
}
