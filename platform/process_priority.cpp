#include "platform/process_priority.h"

#include <sys/resource.h>

#include <cerrno>

namespace tolvani::platform {

namespace {

// A little ahead of ordinary programs; an unprivileged user is simply refused.
constexpr int kNiceWert = -5;

}  // namespace

void raiseProcessPriority() {
  // getpriority may return -1 as a value; only errno tells a failure.
  errno = 0;
  const int jetzt = getpriority(PRIO_PROCESS, 0);
  if (errno != 0 || jetzt <= kNiceWert) return;
  setpriority(PRIO_PROCESS, 0, kNiceWert);
}

}  // namespace tolvani::platform
