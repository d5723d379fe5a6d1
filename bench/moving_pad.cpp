// What a running scheme costs while the pad moves, measured from outside on the installed
// program: `tolvani` with the typical scheme started and the test pad in motion (the left
// stick sweeping through the zones whose keys go down and up, the right stick through the
// mouse zones, button 0 pressed and let go), and beside it the same of other builds, so
// that they are measured in the same window of time. Each program runs on an X server of
// its own; they take turns, one at a time, the others stopped, over five rounds of the given
// seconds each (4 by default). Per program and round: wake-ups a second and CPU of the
// program and of its guardian.
//
// Needs an X display: scripts/with-xvfb.sh build/bench/moving_pad [seconds] [other build folder...]

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/process_load.h"
#include "bench/program_start.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/scoped_env.h"
#include "tests/support/program_driver.h"

namespace {

using namespace tolvani;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr int kDefaultSeconds = 4;
// How often the pad changes, as a game pad's report rate.
constexpr auto kPadStep = 4ms;

// The pad at moment t of its motion: each stick sweeps its whole travel, the left one up and
// down through the key zones, the right one left and right through the mouse zones, at
// periods that never line up; button 0 goes down and up every 300 ms.
tests::TestPadState padAt(Clock::duration t) {
  const double s = std::chrono::duration<double>(t).count();
  const auto sweep = [&](double period) {
    return static_cast<std::int16_t>(32767 * std::sin(2 * std::numbers::pi * s / period));
  };
  tests::TestPadState pad;
  pad.axes[1] = sweep(1.7);
  pad.axes[2] = sweep(2.3);
  pad.buttons[0] = static_cast<std::uint8_t>(static_cast<long>(s / 0.3) % 2);
  return pad;
}

// One build's program, installed into a fresh folder, on an X server of its own, with the
// typical scheme running.
struct Subject {
  Subject(std::string title, const std::filesystem::path& build) : name(std::move(title)) {
    const e2e::ScopedEnv display("DISPLAY", server.name());
    driver.emplace([&](const std::filesystem::path& folder) {
      bench::layScheme(folder);
      // Another build's program and guardian in place of this build's.
      if (!build.empty()) {
        const e2e::CommandResult result =
            e2e::runCommand({"cmake", "--install", build.string(), "--prefix", folder.string()});
        if (result.status != 0) throw std::runtime_error("cannot install " + build.string() + ":\n" + result.output);
      }
    });
    bench::startScheme(*driver);
    guardian = driver->guardian();
    if (guardian <= 0) throw std::runtime_error(name + " runs without its guardian");
  }
  // The guardian ends once the program is gone, which it cannot notice while stopped.
  ~Subject() { go(); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void stop() {
    driver->signal(SIGSTOP);
    kill(guardian, SIGSTOP);
  }
  void go() {
    kill(guardian, SIGCONT);
    driver->signal(SIGCONT);
  }

  std::string name;
  e2e::OwnXServer server{{"-screen", "0", "1280x1024x24"}};
  std::optional<e2e::ProgramDriver> driver;
  pid_t guardian = -1;
  std::vector<bench::Round> program;
  std::vector<bench::Round> guard;
};

// Moves the subject's pad while it lives.
class Motion {
 public:
  explicit Motion(e2e::ProgramDriver& driver)
      : thread_([this, &driver] {
          const auto start = Clock::now();
          for (auto next = start; !stop_; next += kPadStep) {
            driver.pad(padAt(next - start));
            std::this_thread::sleep_until(next + kPadStep);
          }
          driver.pad({});
        }) {}
  ~Motion() {
    stop_ = true;
    thread_.join();
  }
  Motion(const Motion&) = delete;
  Motion& operator=(const Motion&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void print(const char* what, const std::vector<bench::Round>& rounds) {
  const bench::Spread w = bench::spread(bench::figures(rounds, &bench::Round::wakeupsPerSecond));
  const bench::Spread c = bench::spread(bench::figures(rounds, &bench::Round::cpuShare));
  std::printf("  %-10s %9.0f%9.0f%9.0f   %9.3f%9.3f%9.3f\n", what, w.min, w.median, w.max, 100 * c.min,
              100 * c.median, 100 * c.max);
}

double median(const std::vector<bench::Round>& rounds, double bench::Round::*figure) {
  return bench::spread(bench::figures(rounds, figure)).median;
}

int run(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : kDefaultSeconds;
  if (seconds <= 0) throw std::runtime_error("usage: moving_pad [seconds per round] [other build folder...]");
  std::printf("Load at the start: %s\n", bench::loadAverage().c_str());

  std::vector<std::unique_ptr<Subject>> subjects;
  subjects.push_back(std::make_unique<Subject>("this build", std::filesystem::path()));
  for (int i = 2; i < argc; ++i) subjects.push_back(std::make_unique<Subject>(argv[i], argv[i]));
  for (auto& s : subjects) s->stop();
  for (int r = 0; r < kRounds; ++r)
    for (auto& s : subjects) {
      s->go();
      {
        const Motion motion(*s->driver);
        const auto rounds = bench::measure({s->driver->pid(), s->guardian}, std::chrono::seconds(seconds));
        s->program.push_back(rounds[0]);
        s->guard.push_back(rounds[1]);
      }
      s->stop();
    }

  std::printf("\n%d rounds of %d s per program, one at a time, the pad moving\n", kRounds, seconds);
  std::printf("  %-10s %27s   %27s\n", "", "wake-ups a second", "CPU, % of one core");
  std::printf("  %-10s %9s%9s%9s   %9s%9s%9s\n", "", "min", "median", "max", "min", "median", "max");
  for (const auto& s : subjects) {
    std::printf("%s\n", s->name.c_str());
    print("program", s->program);
    print("guardian", s->guard);
  }
  for (std::size_t i = 1; i < subjects.size(); ++i)
    std::printf("\nthis build / %s (medians): program wake-ups %.3f, CPU %.3f; guardian wake-ups %.1f "
                "against %.1f a second\n",
                subjects[i]->name.c_str(),
                median(subjects[0]->program, &bench::Round::wakeupsPerSecond) /
                    median(subjects[i]->program, &bench::Round::wakeupsPerSecond),
                median(subjects[0]->program, &bench::Round::cpuShare) /
                    median(subjects[i]->program, &bench::Round::cpuShare),
                median(subjects[0]->guard, &bench::Round::wakeupsPerSecond),
                median(subjects[i]->guard, &bench::Round::wakeupsPerSecond));
  std::printf("\nLoad at the end: %s\n", bench::loadAverage().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "moving_pad: %s\n", e.what());
    return 1;
  }
}
