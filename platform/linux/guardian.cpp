#include "platform/linux/guardian.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "platform/linux/ending_signals.h"

extern char** environ;

namespace tolvani::platform {

namespace {

using namespace std::chrono_literals;

// How often the end of a guardian that hung up is looked for while it is not yet gone.
constexpr auto kReapPoll = 10ms;

// fd moved above the descriptors the guardian finds its channel and page on, so that moving
// one of them to its number never covers the other; -1 when it cannot be. fd goes either way.
int aboveGuardNumbers(int fd) {
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kGuardPage + 1);
  close(fd);
  return moved;
}

// An anonymous page of memory that only a descriptor reaches, of a size nobody can change.
int makePage(GuardPage*& page) {
  const int made = memfd_create("tolvani-held", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (made < 0) return -1;
  const int fd = aboveGuardNumbers(made);
  if (fd < 0) return -1;
  void* memory = MAP_FAILED;
  if (ftruncate(fd, sizeof(GuardPage)) == 0 &&
      fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0)
    memory = mmap(nullptr, sizeof(GuardPage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return -1;
  }
  page = new (memory) GuardPage;
  return fd;
}

}  // namespace

Guardian::Guardian(std::filesystem::path program, std::function<void(const std::string&)> notice)
    : program_(std::move(program)),
      notice_(std::move(notice)),
      hangUp_(std::make_unique<QSocketNotifier>(QSocketNotifier::Read)),
      reaping_(std::make_unique<QTimer>()),
      retry_(std::make_unique<QTimer>()) {
  pageFile_ = makePage(page_);
  QObject::connect(hangUp_.get(), &QSocketNotifier::activated, [this] { hungUp(); });
  reaping_->setInterval(kReapPoll);
  QObject::connect(reaping_.get(), &QTimer::timeout, [this] { reap(); });
  retry_->setSingleShot(true);
  QObject::connect(retry_.get(), &QTimer::timeout, [this] {
    if (!start()) later();
  });
  if (!start()) later();
}

Guardian::~Guardian() {
  if (channel_ >= 0) {
    // On a full channel its closing says the same.
    ::send(channel_, &kGoodbye, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    stop();
  }
  if (page_ != nullptr) munmap(page_, sizeof(GuardPage));
  if (pageFile_ >= 0) close(pageFile_);
}

void Guardian::held(const HeldInput& input) {
  if (page_ == nullptr) return;
  const std::uint32_t next = 1 - page_->latest.load(std::memory_order_relaxed);
  page_->held[next] = input;
  page_->latest.store(next, std::memory_order_release);
}

bool Guardian::start() {
  if (pageFile_ < 0) return false;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return false;
  const int theirs = aboveGuardNumbers(ends[1]);
  if (theirs < 0) {
    close(ends[0]);
    return false;
  }
  // The guardian gets its end of the channel and the page, and nothing else of the program's.
  // Both come from above the numbers they go to, so neither move covers the other's source.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, theirs, kGuardChannel);
  posix_spawn_file_actions_adddup2(&actions, pageFile_, kGuardPage);
  posix_spawn_file_actions_addclosefrom_np(&actions, kGuardPage + 1);
  // Held back until the guardian ignores them: a Ctrl+C now must not end it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t ending;
  sigemptyset(&ending);
  for (const int s : kEndingSignals) sigaddset(&ending, s);
  posix_spawnattr_setsigmask(&attributes, &ending);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::string path = program_.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = -1;
  const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(theirs);
  if (error != 0) {
    close(ends[0]);
    return false;
  }
  channel_ = ends[0];
  pid_ = pid;
  started_ = std::chrono::steady_clock::now();
  hangUp_->setSocket(channel_);
  hangUp_->setEnabled(true);
  return true;
}

void Guardian::hungUp() {
  // The guardian never writes: readable means its end closed.
  char byte = 0;
  const ssize_t n = recv(channel_, &byte, 1, MSG_DONTWAIT);
  if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))) return;
  earlyEnd_ = std::chrono::steady_clock::now() - started_ < kEarlyEnd;
  // Its end closes as it exits, or because it closed it: then it lives on of no use, and
  // ends now. It is our child, not yet reaped, so the number is still its own.
  kill(pid_, SIGKILL);
  dying_ = pid_;
  stop();
  reap();
}

void Guardian::reap() {
  int status = 0;
  const pid_t reaped = waitpid(dying_, &status, WNOHANG);
  if (reaped == 0) {
    reaping_->start();
    return;
  }
  // Reaped, or reaped elsewhere: then its status is unknown.
  reaping_->stop();
  dying_ = -1;
  ended(status);
}

void Guardian::ended(int status) {
  // Every end the program did not ask for leaves it unguarded: a new guardian takes over.
  // One that ran a while is replaced at once however often; one that says it cannot run,
  // or keeps ending as it starts (it crashes, a library it needs is missing, something
  // kills it), cannot run for now.
  if (earlyEnd_) {
    ++earlyEnds_;
  } else {
    earlyEnds_ = 0;
    pause_ = kFirstPause;
  }
  if ((WIFEXITED(status) && WEXITSTATUS(status) == kGuardCannotRun) ||
      earlyEnds_ >= kMostEarlyEnds || !start())
    later();
}

void Guardian::stop() {
  hangUp_->setEnabled(false);
  close(channel_);
  channel_ = -1;
  pid_ = -1;
}

void Guardian::later() {
  retry_->start(pause_);
  pause_ = std::min<std::chrono::milliseconds>(2 * pause_, kLongestPause);
  if (told_) return;
  told_ = true;
  notice_(kNoGuardian);
}

}  // namespace tolvani::platform
