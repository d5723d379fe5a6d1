// Preloaded into the real program by end-to-end tests (LD_PRELOAD), so that it finds
// a pad without one being plugged in: when the program starts SDL's joystick part, an
// SDL virtual pad is attached as joystick 0, and every joystick update first copies
// the state the test wrote into the file named by TOLVANI_TEST_PAD onto that pad.
// The pad's device node is the named pipe beside that file, as a real pad's is its
// event device; each look the program takes at it is noted in the record of looks
// beside that file (tests::PadLooks), which tells the test how late the program's
// timers came.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/test_pad.h"

namespace {

SDL_Joystick* pad = nullptr;
int file = -1;
std::string device;

// The device node, known by its file; the descriptor the program polls it by, once seen
// (other threads poll too).
struct stat node {};
std::atomic<int> nodeFd{-1};
tolvani::tests::PadLooks* looks = nullptr;

bool isNode(int fd) {
  if (fd == nodeFd) return true;
  struct stat s {};
  if (fstat(fd, &s) != 0 || s.st_dev != node.st_dev || s.st_ino != node.st_ino) return false;
  nodeFd = fd;
  return true;
}

void noteLook() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::atomic_ref<std::uint64_t> count(looks->count);
  const std::uint64_t n = count.load(std::memory_order_relaxed);
  looks->ns[n % tolvani::tests::PadLooks::kSlots] =
      std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  count.store(n + 1, std::memory_order_release);
}

void openLooks(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  void* record =
      mmap(nullptr, sizeof(tolvani::tests::PadLooks), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (record != MAP_FAILED) looks = static_cast<tolvani::tests::PadLooks*>(record);
}

void applyState() {
  tolvani::tests::TestPadState z;
  if (pad == nullptr || file < 0 || pread(file, &z, sizeof z, 0) != static_cast<ssize_t>(sizeof z)) return;
  for (int i = 0; i < 6; ++i) SDL_JoystickSetVirtualAxis(pad, i, z.axes[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 12; ++i) SDL_JoystickSetVirtualButton(pad, i, z.buttons[static_cast<std::size_t>(i)]);
  SDL_JoystickSetVirtualHat(pad, 0, z.hat);
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  static const auto original = real<int (*)(Uint32)>("SDL_InitSubSystem");
  const int result = original(flags);
  if (result == 0 && (flags & SDL_INIT_JOYSTICK) != 0 && pad == nullptr) {
    if (const char* path = std::getenv(tolvani::tests::kTestPadVariable)) {
      file = open(path, O_RDONLY);
      device = tolvani::tests::devicePath(path);
      if (stat(device.c_str(), &node) == 0) openLooks(tolvani::tests::looksPath(path));
    }
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
    if (index >= 0) pad = SDL_JoystickOpen(index);
  }
  return result;
}

extern "C" void SDL_JoystickUpdate(void) {
  static const auto original = real<void (*)(void)>("SDL_JoystickUpdate");
  applyState();
  original();
}

extern "C" const char* SDL_JoystickPath(SDL_Joystick* joystick) {
  static const auto original = real<const char* (*)(SDL_Joystick*)>("SDL_JoystickPath");
  if (joystick != nullptr && joystick == pad && !device.empty()) return device.c_str();
  return original(joystick);
}

// The pad reader looks at the node without waiting, one descriptor at a time.
extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
  static const auto original = real<int (*)(pollfd*, nfds_t, int)>("poll");
  if (looks != nullptr && count == 1 && timeout == 0 && isNode(fds[0].fd)) noteLook();
  return original(fds, count, timeout);
}
