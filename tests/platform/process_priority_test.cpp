#include "platform/process_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

namespace tolvani::platform {
namespace {

// The nice value after raiseProcessPriority, from a thread that started at start; on
// Linux the value belongs to the thread, so the test process keeps its own. Empty
// when the start value itself was refused (a better one needs rights).
std::optional<int> afterRaise(int start) {
  std::optional<int> out;
  std::thread([&] {
    if (setpriority(PRIO_PROCESS, 0, start) != 0) return;
    raiseProcessPriority();
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) out = now;
  }).join();
  return out;
}

TEST(ProcessPriority, BetterWhereAllowedAndNeverWorse) {
  for (const int start : {10, 0, -5, -10}) {
    SCOPED_TRACE(start);
    const auto after = afterRaise(start);
    if (!after) continue;
    if (start <= -5)
      EXPECT_EQ(*after, start) << "a better priority stays";
    else if (geteuid() == 0)
      EXPECT_EQ(*after, -5);
    else
      EXPECT_LE(*after, start);
  }
}

}  // namespace
}  // namespace tolvani::platform
