// The guardian as the program sees it, with the guardian's real program: what it is told
// through XTestInjector, what it lets go of, and what happens when it stops or ends.

#include "platform/linux/guardian.h"

#include <X11/keysym.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/xtest_injector.h"
#include "platform/virtual_keys.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/scoped_env.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

using namespace std::chrono_literals;
using e2e::XTestClient;

// The descriptor the guardian finds its channel on, held from this test program's start,
// before Qt or an X connection can take it, so that a test can free it for the page. What
// this program was started with there, it does not use.
int heldChannelsNumber = [] {
  const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (devNull == kGuardChannel) return devNull;
  const int held = ::dup3(devNull, kGuardChannel, O_CLOEXEC);
  ::close(devNull);
  return held;
}();

KeyEvent keyEvent(std::uint16_t vk, bool up) {
  return KeyEvent{vk, findVirtualKey(vk)->scan, up, false};
}

// The guardian's notices, as the program would show them.
struct Notices {
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& text) { texts.push_back(text); };
  }
  std::vector<std::string> texts;
};

// The exit status of a guardian that ends now; none when it did not within a few seconds.
std::optional<int> endOf(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

bool down(const XTestClient& client, unsigned long keysym) {
  const auto keys = client.keysDown();
  return std::find(keys.begin(), keys.end(), client.keycodeFor(keysym)) != keys.end();
}

class GuardianTest : public ::testing::Test {
 protected:
  GuardianTest() { e2e::testApplication(); }

  XTestClient client;
  Notices notices;
};

// The program ends cleanly with a key still down (it would let go itself first): the
// goodbye makes the guardian let go of it, and end. So also when the page was made on the
// descriptor the guardian finds its channel on, as in a program that started with that
// one free: moving the channel there must not cover the page.
TEST_F(GuardianTest, TheGoodbyeLetsGoOfWhatTheGuardianWasToldAndEndsIt) {
  for (const bool pageOnChannelsNumber : {false, true}) {
    SCOPED_TRACE(pageOnChannelsNumber ? "the page made on the channel's number" : "as it comes");
    if (pageOnChannelsNumber) {
      const int held = std::exchange(heldChannelsNumber, -1);
      ASSERT_EQ(held, kGuardChannel) << "taken before this test program started, or freed before";
      close(held);
    }
    auto guardian = std::make_unique<Guardian>(TOLVANI_GUARD, notices.sink());
    const pid_t pid = guardian->pid();
    ASSERT_GT(pid, 0);
    XTestInjector injector(guardian.get());
    injector.key(keyEvent(65, false));
    injector.mouse(MouseEvent{mouse::LeftDown, 0, 0, 0});
    client.collect();
    ASSERT_TRUE(down(client, XK_a));

    guardian.reset();
    const auto status = endOf(pid);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    client.collect();
    EXPECT_TRUE(client.keysDown().empty());
    EXPECT_TRUE(client.buttonsDown().empty());
    EXPECT_TRUE(notices.texts.empty());
  }
}

// A stopped guardian reads nothing: telling it returns at once, however often, and once it
// goes on after the program is gone, it lets go of the latest, whatever it missed.
TEST_F(GuardianTest, AStoppedGuardianNeverHoldsUpTheProgramAndKnowsTheLatest) {
  auto guardian = std::make_unique<Guardian>(TOLVANI_GUARD, notices.sink());
  const pid_t pid = guardian->pid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGSTOP), 0);
  HeldInput held;
  for (int i = 0; i < 20000; ++i) {
    held.keys[38] = i % 2 == 0;
    guardian->held(held);
  }
  XTestInjector injector(guardian.get());
  injector.key(keyEvent(65, false));
  client.collect();
  ASSERT_TRUE(down(client, XK_a));
  guardian.reset();
  ASSERT_EQ(kill(pid, SIGCONT), 0);
  ASSERT_TRUE(endOf(pid).has_value());
  client.collect();
  EXPECT_TRUE(client.keysDown().empty());
}

// One that ran a while before it was killed is replaced at once, however often.
TEST_F(GuardianTest, AGuardianKilledAfterItRanIsReplacedAtOnce) {
  Guardian guardian(TOLVANI_GUARD, notices.sink());
  for (int i = 0; i < Guardian::kMostEarlyEnds + 1; ++i) {
    const pid_t old = guardian.pid();
    ASSERT_GT(old, 0);
    e2e::waitUntil([] { return false; }, Guardian::kEarlyEnd);
    ASSERT_EQ(kill(old, SIGKILL), 0);
    EXPECT_TRUE(e2e::waitUntil([&] { return guardian.pid() > 0 && guardian.pid() != old; }, 1s))
        << "replacement " << i;
  }
  EXPECT_TRUE(notices.texts.empty());
}

// Whatever keeps a guardian from running, the user is told once and the program goes on.
TEST_F(GuardianTest, WhenNoGuardianCanRunTheUserIsToldOnce) {
  tests::TempFolder folder{"tolvani-guard"};
  const std::filesystem::path copy = folder.path() / kGuardianName;
  struct Case {
    const char* what;
    std::filesystem::path program;
    std::optional<std::string> display;
    bool removeAndKill;
  };
  // A guardian that ends as it starts, again and again: it crashes, it exits with some
  // status, a library it needs is missing (the loader's 127), something kills it, or it
  // closes its channel and lives on (as long as this test program).
  const auto script = [&](const char* name, const char* body) {
    const std::filesystem::path path = folder.path() / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  };
  const Case cases[] = {
      {"its program is missing", folder.path() / "missing", std::getenv("DISPLAY"), false},
      {"it keeps crashing as it starts", script("crashing", "kill -SEGV $$"),
       std::getenv("DISPLAY"), false},
      {"it keeps ending with status 0", script("zero", "exit 0"), std::getenv("DISPLAY"), false},
      {"it keeps ending with status 2", script("two", "exit 2"), std::getenv("DISPLAY"), false},
      {"it keeps missing a library", script("loader", "exit 127"), std::getenv("DISPLAY"), false},
      {"it is killed as it starts", script("killed", "kill -KILL $$"), std::getenv("DISPLAY"),
       false},
      {"it closes its channel as it starts and lives on",
       script("hung-up", "exec 3>&- 4>&-\nwhile kill -0 $PPID 2>/dev/null; do sleep 0.1; done"),
       std::getenv("DISPLAY"), false},
      {"it reaches no X display", TOLVANI_GUARD, ":999", false},
      {"its program went away before it was killed", copy, std::getenv("DISPLAY"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::copy_file(TOLVANI_GUARD, copy,
                               std::filesystem::copy_options::overwrite_existing);
    Notices told;
    const e2e::ScopedEnv display("DISPLAY", c.display);
    Guardian guardian(c.program, told.sink());
    if (c.removeAndKill) {
      std::filesystem::remove(copy);
      ASSERT_GT(guardian.pid(), 0);
      kill(guardian.pid(), SIGKILL);
    }
    EXPECT_TRUE(e2e::waitUntil([&] { return !told.texts.empty(); }, 2s));
    e2e::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(told.texts, std::vector<std::string>{kNoGuardian});
    EXPECT_EQ(guardian.pid(), -1);
    guardian.held(HeldInput{});  // telling no one is no error
  }
}

}  // namespace
}  // namespace tolvani::platform
