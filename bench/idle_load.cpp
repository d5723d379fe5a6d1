// What a running scheme costs while the pad rests, measured from outside on the
// installed program, windows and all: `tolvani` with the typical scheme started and
// the test pad at rest, beside the same timer host's bare 1 ms and 5 ms timers and a
// C loop that waits on a 1 ms timerfd (what any program that samples every
// millisecond costs at least). The program and the bare timers run on each of Qt's two
// event loops on Linux, GLib's and Qt's own (QT_NO_GLIB=1), the second program on an X
// server of its own. Each is a process of its own; they take turns, one at a time, over
// five rounds of the given seconds each (4 by default), the programs stopped while the
// others run. Per subject and round: wake-ups a second (voluntary
// context switches) and CPU by the scheduler's clock, a share of one core, both
// summed over the process's threads.
//
// Then the engine in this process, on the same timer host with every call counted
// and an SDL virtual pad at rest, gives the periods its timers really run at.
//
// Needs an X display: scripts/with-xvfb.sh build/bench/idle_load [seconds]

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/machine_timer.h"
#include "bench/null_injector.h"
#include "bench/process_load.h"
#include "bench/program_start.h"
#include "bench/typical_scheme.h"
#include "engine/engine.h"
#include "engine/timers.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/scoped_env.h"
#include "tests/e2e/virtual_pad.h"
#include "tests/support/program_driver.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using namespace tolvani;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using bench::loadAverage;
using bench::Round;
using bench::Spread;

constexpr int kRounds = 5;
constexpr int kDefaultSeconds = 4;

// One round of process.
Round measure(pid_t process, std::chrono::seconds length) { return bench::measure({process}, length).front(); }

// The modes this program is started again in, one subject each.
constexpr const char* kBareTimers = "--bare-timers";
constexpr const char* kTimerfdLoop = "--timerfd-loop";

// The program's two timer hosts with a 1 ms and a 5 ms timer that do nothing.
int bareTimers(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  platform::QtTimerHost timers;
  platform::QtTimerHost windowTimers;
  timers.setTimer(0, 1, [] {});
  windowTimers.setTimer(0, 5, [] {});
  return app.exec();
}

// Qt's two event loops on Linux: GLib's, which Qt takes where GLib is there, and its own,
// which QT_NO_GLIB=1 asks for. Each Qt subject runs on both.
struct EventLoop {
  const char* name;
  const char* variable;  // set in the subject's environment; none for GLib's
};
constexpr EventLoop kGlib{"GLib's event loop", nullptr};
constexpr EventLoop kQtOwn{"Qt's own event loop", "QT_NO_GLIB=1"};

// This program started again in a mode, with variable set (when given); killed when it goes.
class Subject {
 public:
  explicit Subject(const char* mode, const char* variable = nullptr) {
    char self[] = "/proc/self/exe";
    char* argv[] = {self, const_cast<char*>(mode), nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    if (variable != nullptr) env.push_back(const_cast<char*>(variable));
    env.push_back(nullptr);
    if (const int error = posix_spawn(&pid_, self, nullptr, nullptr, argv, env.data()); error != 0)
      throw std::runtime_error(std::string("cannot start ") + mode + ": " + std::strerror(error));
  }
  ~Subject() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

struct Results {
  const char* name;
  const char* shortName;  // in the ratios
  std::vector<Round> rounds;
  Spread wakeups() const { return bench::spread(bench::figures(rounds, &Round::wakeupsPerSecond)); }
  Spread cpu() const { return bench::spread(bench::figures(rounds, &Round::cpuShare)); }
};

// Passes every timer on to a host and notes when each id's calls came.
class CountingTimerHost : public platform::TimerHost {
 public:
  struct Calls {
    long count = 0;
    Clock::time_point first, last;
    Clock::duration longest{};
    // The mean time between calls in ms, 0 when there were not two.
    double periodMs() const {
      return count < 2 ? 0
                       : std::chrono::duration<double, std::milli>(last - first).count() /
                             static_cast<double>(count - 1);
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(longest).count(); }
  };

  explicit CountingTimerHost(TimerHost& host) : host_(host) {}

  void setTimer(int id, int intervalMs, platform::TimerCallback callback) override {
    host_.setTimer(id, intervalMs, [this, id, callback = std::move(callback)] {
      Calls& c = calls_[id];
      const auto now = Clock::now();
      if (c.count++ == 0)
        c.first = now;
      else
        c.longest = std::max(c.longest, now - c.last);
      c.last = now;
      callback();
    });
  }
  void killTimer(int id) override { host_.killTimer(id); }
  bool isRunning(int id) const override { return host_.isRunning(id); }
  void killAll() override { host_.killAll(); }

  Calls calls(int id) const {
    const auto it = calls_.find(id);
    return it == calls_.end() ? Calls{} : it->second;
  }

 private:
  TimerHost& host_;
  std::map<int, Calls> calls_;
};

// The engine running the typical scheme in this process for duration; prints its
// timers' mean periods and longest gaps.
void periods(int argc, char** argv, std::chrono::seconds duration) {
  QCoreApplication app(argc, argv);
  tests::TempFolder folder("tolvani-idle");
  bench::SchemeFolder scheme(folder.path());
  platform::SdlPadReader reader;
  e2e::VirtualPad pad;
  if (!pad.ok()) throw std::runtime_error("the SDL virtual pad is not joystick 0");
  bench::NullInjector injector;  // a resting pad sends nothing anyway
  platform::QtTimerHost qtTimers;
  platform::QtTimerHost qtWindowTimers;
  CountingTimerHost timers(qtTimers);
  CountingTimerHost windowTimers(qtWindowTimers);
  {
    engine::Engine engine(scheme.store(), {reader, injector, timers, windowTimers});
    engine.runWindow.load(bench::kScheme);
    QTimer::singleShot(duration, &app, &QCoreApplication::quit);
    app.exec();
  }
  std::printf(
      "\nPeriods in this process (the engine on the same host, an SDL virtual pad at rest, %lld "
      "s):\n",
      static_cast<long long>(duration.count()));
  const std::pair<const char*, CountingTimerHost::Calls> rows[] = {
      {"sampling (1 ms)", timers.calls(engine::timer_id::TimerAbtastung)},
      {"tick (5 ms)", windowTimers.calls(engine::window_timer_id::tmrSpiel)},
      {"Egoshooter left (4 ms)", timers.calls(engine::timer_id::TimerAbsolutLinks)},
      {"Egoshooter right (4 ms)", timers.calls(engine::timer_id::TimerAbsolutRechts)}};
  for (const auto& [name, calls] : rows)
    std::printf("  %-24s mean %.4f ms, longest %.3f ms, %ld calls\n", name, calls.periodMs(),
                calls.longestMs(), calls.count);
}

int run(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : kDefaultSeconds;
  if (seconds <= 0) throw std::runtime_error("usage: idle_load [seconds per round]");
  const std::chrono::seconds wakeup(seconds);
  std::printf("Load at the start: %s\n", loadAverage().c_str());

  Results program{"program, GLib's loop", "program", {}};
  Results programOwn{"program, Qt's own loop", "program", {}};
  Results bare{"bare Qt timers, GLib's loop", "bare timers", {}};
  Results bareOwn{"bare Qt timers, Qt's own loop", "bare timers", {}};
  Results cLoop{"C loop on a 1 ms timerfd", "C loop", {}};
  {
    e2e::ProgramDriver glibLoop(bench::layScheme);
    bench::startScheme(glibLoop);
    glibLoop.signal(SIGSTOP);
    // The program again on Qt's own loop, on an X server of its own, where the first one's
    // windows never stand in the way of its driver.
    e2e::OwnXServer secondServer({"-screen", "0", "1280x1024x24"});
    std::optional<e2e::ProgramDriver> ownLoop;
    {
      const e2e::ScopedEnv display("DISPLAY", secondServer.name());
      ownLoop.emplace(bench::layScheme, std::vector<std::string>{kQtOwn.variable});
      bench::startScheme(*ownLoop);
    }
    ownLoop->signal(SIGSTOP);
    const std::pair<e2e::ProgramDriver*, Results*> programs[] = {{&glibLoop, &program},
                                                                 {&*ownLoop, &programOwn}};
    for (int r = 0; r < kRounds; ++r) {
      for (const auto& [driver, results] : programs) {
        driver->signal(SIGCONT);
        results->rounds.push_back(measure(driver->pid(), wakeup));
        // A tracer or a shell may stop it too, and then the round counts nothing.
        if (results->rounds.back().wakeupsPerSecond == 0)
          throw std::runtime_error(std::string(results->name) + " did not run in round " +
                                   std::to_string(r + 1) + ":\n" + driver->log());
        driver->signal(SIGSTOP);
      }
      for (const auto& [loop, results] : {std::pair{kGlib, &bare}, std::pair{kQtOwn, &bareOwn}}) {
        const Subject timers(kBareTimers, loop.variable);
        results->rounds.push_back(measure(timers.pid(), wakeup));
      }
      {
        const Subject loop(kTimerfdLoop);
        cLoop.rounds.push_back(measure(loop.pid(), wakeup));
      }
    }
  }

  std::printf("\n%d rounds of %d s per subject, one subject at a time\n", kRounds, seconds);
  std::printf("%-30s %27s   %27s\n", "", "wake-ups a second", "CPU, % of one core");
  std::printf("%-30s %9s%9s%9s   %9s%9s%9s\n", "", "min", "median", "max", "min", "median", "max");
  for (const Results* s : {&program, &programOwn, &bare, &bareOwn, &cLoop}) {
    const Spread w = s->wakeups();
    const Spread c = s->cpu();
    std::printf("%-30s %9.0f%9.0f%9.0f   %9.3f%9.3f%9.3f\n", s->name, w.min, w.median, w.max,
                100 * c.min, 100 * c.median, 100 * c.max);
  }
  const std::tuple<const EventLoop&, const Results&, const Results&> pairs[] = {
      {kGlib, program, bare}, {kQtOwn, programOwn, bareOwn}};
  for (const auto& [loop, prog, timers] : pairs) {
    std::printf("%s:\n", loop.name);
    const Results* const floors[] = {&timers, &cLoop};
    for (const Results* s : floors)
      std::printf("  program / %-12s wake-ups %.2f, CPU %.2f (medians)\n",
                  (std::string(s->shortName) + ":").c_str(),
                  prog.wakeups().median / s->wakeups().median, prog.cpu().median / s->cpu().median);
  }

  periods(argc, argv, 2 * wakeup);
  std::printf("\nLoad at the end: %s\n", loadAverage().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kBareTimers) == 0) return bareTimers(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], kTimerfdLoop) == 0) return tests::MachineTimer::runForever();
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "idle_load: %s\n", e.what());
    return 1;
  }
}
