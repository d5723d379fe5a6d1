#include "platform/process_priority.h"

#include <sys/resource.h>

#include <cerrno>

namespace tolvani::platform {

namespace {

// A little ahead of ordinary programs; an unprivileged user is simply refused.
constexpr int kNice = -5;

}  // namespace

void raiseProcessPriority() {
  // getpriority may return -1 as a value; only errno tells a failure.
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, 0);
  if (errno != 0 || now <= kNice) return;
  setpriority(PRIO_PROCESS, 0, kNice);
}

}  // namespace tolvani::platform
