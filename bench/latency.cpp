// From a pad change to the key's arrival in an X client: the installed program runs
// the typical scheme, where pad button 0 holds a key, and an X client holds the
// focus. The button goes down and up by turns, each change a random while after the
// last one arrived, so that the changes fall at every phase of the program's 5 ms
// tick; each is timed from the test pad's change to the client reading the
// KeyPress or KeyRelease, on this process's steady clock. Beside the figures stands
// how late the machine's own 1 ms timer woke up meanwhile: the floor they stand on.
//
// Needs an X display: scripts/with-xvfb.sh build/bench/latency [changes]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/machine_timer.h"
#include "tests/support/percentile.h"
#include "bench/program_start.h"
#include "bench/typical_scheme.h"
#include "platform/virtual_keys.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/program_driver.h"

namespace {

using namespace tolvani;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Type = e2e::XTestClient::Type;

constexpr int kDefaultChanges = 1000;
// Beyond this a change counts as lost.
constexpr auto kAtMost = 1s;
// The while between a key's arrival and the next change: wider than the tick, and
// well short of the X server's own repeat of a held key.
constexpr double kPauseMinMs = 5;
constexpr double kPauseMaxMs = 15;

int run(int argc, char** argv) {
  const int changes = argc > 1 ? std::atoi(argv[1]) : kDefaultChanges;
  if (changes <= 0) throw std::runtime_error("usage: latency [changes]");

  // Made first, so that the program's windows stand above it.
  e2e::XTestClient client;
  e2e::ProgramDriver program(bench::layScheme);
  bench::startScheme(program);
  client.focus();
  client.warpPointer(client.screenWidth() - 10, client.screenHeight() - 10);
  client.collect();

  const unsigned keycode =
      client.keycodeFor(platform::findVirtualKey(bench::kFirstButtonKey)->keysym);
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> pause(kPauseMinMs, kPauseMaxMs);
  tests::TestPadState pad;
  std::vector<double> ms;
  tests::MachineTimer machine;
  for (int i = 0; i < changes; ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pause(random)));
    const bool down = i % 2 == 0;
    pad.buttons[0] = down ? 1 : 0;
    const Type expected = down ? Type::KeyPress : Type::KeyRelease;
    const auto start = Clock::now();
    program.pad(pad);
    for (;;) {
      const auto e = client.next(
          std::chrono::ceil<std::chrono::milliseconds>(start + kAtMost - Clock::now()));
      if (!e)
        throw std::runtime_error("change " + std::to_string(i) + " did not arrive within " +
                                 std::to_string(kAtMost.count()) + " s:\n" +
                                 program.log());
      if (e->keycode != keycode || e->type != expected) continue;
      ms.push_back(std::chrono::duration<double, std::milli>(e->arrived - start).count());
      break;
    }
  }
  pad.buttons[0] = 0;
  program.pad(pad);

  const std::string floor = machine.stop().text();

  std::sort(ms.begin(), ms.end());
  std::printf(
      "%d changes of pad button 0 to its key in an X client, ms: min %.3f, median %.3f, "
      "p99 %.3f, max %.3f\n%s\n",
      changes, ms.front(), tests::percentile(ms, 0.5), tests::percentile(ms, 0.99), ms.back(),
      floor.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "latency: %s\n", e.what());
    return 1;
  }
}
