#include "platform/linux/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "platform/linux/ending_signals.h"

namespace tolvani::platform {

namespace {

// The pipe's write end, for the handler.
volatile std::sig_atomic_t gWrite = -1;
// Whether a signal came already; set and read inside the handler, so lock-free.
std::atomic<bool> gCaught{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void caught(int signal) {
  // The program's end is under way, and may wait (for the database file, for a box):
  // this one may not.
  if (gCaught.exchange(true)) _exit(SignalWatch::exitStatus(signal));
  const int saved = errno;
  const auto number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = write(gWrite, &number, 1);
  errno = saved;
}

}  // namespace

SignalWatch::SignalWatch() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("SignalWatch: no pipe");
  read_ = fds[0];
  write_ = fds[1];
  gWrite = write_;
  gCaught = false;
  struct sigaction action {};
  action.sa_handler = caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int s : kCaughtSignals) sigaction(s, &action, nullptr);
}

SignalWatch::~SignalWatch() {
  for (const int s : kCaughtSignals) std::signal(s, SIG_DFL);
  gWrite = -1;
  close(read_);
  close(write_);
}

std::unique_ptr<QSocketNotifier> SignalWatch::watch(std::function<void()> end) {
  auto notifier = std::make_unique<QSocketNotifier>(read_, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [fd = read_, end = std::move(end)] {
    unsigned char drained[16];
    while (read(fd, drained, sizeof drained) > 0) {
    }
    end();
  });
  return notifier;
}

}  // namespace tolvani::platform
