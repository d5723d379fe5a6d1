// How much of one core a running scheme takes while the pad rests: the engine
// on the Qt timer host, reading an SDL virtual pad at rest, against the same
// host's 1 ms and 5 ms timers with empty handlers, which is what the wake-ups
// alone cost on this machine. The two phases alternate over four rounds, each
// phase running for the given number of seconds in all (20 by default). Every
// timer's calls are counted, so the periods it really ran at are printed too.

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/typical_scheme.h"
#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"

namespace {

using Uhr = std::chrono::steady_clock;

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Events go nowhere: a resting pad sends none anyway.
class NullInjector : public tolvani::platform::Injector {
 public:
  void key(const tolvani::platform::KeyEvent&) override {}
  void mouse(const tolvani::platform::MouseEvent&) override {}
};

// Passes every timer on to a host and notes when each id's calls came; the
// period of an id is the time from its first to its last call over the calls
// in between, summed over the rounds.
class ZaehlenderTimerHost : public tolvani::platform::TimerHost {
 public:
  explicit ZaehlenderTimerHost(TimerHost& host) : host_(host) {}

  void setTimer(int id, int intervalMs, tolvani::platform::TimerCallback callback) override {
    host_.setTimer(id, intervalMs, [this, id, callback = std::move(callback)] {
      Runde& r = runde_[id];
      const auto jetzt = Uhr::now();
      if (r.aufrufe++ == 0) r.erster = jetzt;
      r.letzter = jetzt;
      callback();
    });
  }
  void killTimer(int id) override { host_.killTimer(id); }
  bool isRunning(int id) const override { return host_.isRunning(id); }
  void killAll() override { host_.killAll(); }

  // Ends a round: its calls count towards the periods.
  void rundeBeenden() {
    for (auto& [id, r] : runde_) {
      if (r.aufrufe < 2) continue;
      gesamt_[id].abstaende += r.aufrufe - 1;
      gesamt_[id].dauer += r.letzter - r.erster;
    }
    runde_.clear();
  }
  // The mean period of id in ms, 0 when it never ran twice in a round.
  double periode(int id) const {
    const auto it = gesamt_.find(id);
    if (it == gesamt_.end()) return 0;
    return std::chrono::duration<double, std::milli>(it->second.dauer).count() /
           static_cast<double>(it->second.abstaende);
  }

 private:
  struct Runde {
    long aufrufe = 0;
    Uhr::time_point erster, letzter;
  };
  struct Gesamt {
    long abstaende = 0;
    Uhr::duration dauer{};
  };
  TimerHost& host_;
  std::map<int, Runde> runde_;
  std::map<int, Gesamt> gesamt_;
};

// CPU and wall time of one phase, summed over its rounds.
struct Anteil {
  double cpu = 0;
  double wand = 0;
  double prozent() const { return 100.0 * cpu / wand; }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvani;
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  constexpr int kRunden = 4;

  const auto folder =
      std::filesystem::temp_directory_path() / ("tolvani-idle-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  store::ProgramState state;
  state.DatenbankPfad = (folder / "Belegung.qmb").string();
  state.AktuellesSchema = "Bench";
  platform::fakes::ScriptedDialogs dialogs;
  store::Store store{.state = state,
                     .dialogs = dialogs,
                     .schemeBoxText = [&] { return state.AktuellesSchema; },
                     .programFolder = folder};
  bench::TypischesSchemaAnlegen(store);

  platform::SdlPadReader pad;
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  NullInjector injector;
  platform::QtTimerHost qtTimers;
  platform::QtTimerHost qtWindowTimers;
  ZaehlenderTimerHost timers(qtTimers);
  ZaehlenderTimerHost windowTimers(qtWindowTimers);

  // Adds the CPU and wall time of one round of the event loop to the phase.
  auto messen = [&](Anteil& anteil) {
    const auto start = Uhr::now();
    const double cpuStart = cpuSeconds();
    QTimer::singleShot(seconds * 1000 / kRunden, &app, &QCoreApplication::quit);
    app.exec();
    anteil.cpu += cpuSeconds() - cpuStart;
    anteil.wand += std::chrono::duration<double>(Uhr::now() - start).count();
    timers.rundeBeenden();
    windowTimers.rundeBeenden();
  };

  // Ids of the bare phase that no engine timer uses.
  constexpr int kLeer1ms = 9001;
  constexpr int kLeer5ms = 9005;
  Anteil leer;
  Anteil laufend;
  for (int runde = 0; runde < kRunden; ++runde) {
    timers.setTimer(kLeer1ms, 1, [] {});
    windowTimers.setTimer(kLeer5ms, 5, [] {});
    messen(leer);
    timers.killAll();
    windowTimers.killAll();

    auto engine = std::make_unique<engine::Engine>(
        store, engine::Platform{pad, injector, timers, windowTimers});
    engine->runWindow.Load();
    messen(laufend);
  }

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  std::filesystem::remove_all(folder);
  std::printf("empty 1 ms and 5 ms timers:  %.2f %% of one core, periods %.4f ms and %.4f ms\n",
              leer.prozent(), timers.periode(kLeer1ms), windowTimers.periode(kLeer5ms));
  std::printf("running scheme, pad at rest: %.2f %% of one core, sampling %.4f ms, tick %.4f ms\n",
              laufend.prozent(), timers.periode(engine::timer_id::TimerAbtastung),
              windowTimers.periode(engine::window_timer_id::tmrSpiel));
  std::printf("running scheme / empty timers: %.2f\n", laufend.prozent() / leer.prozent());
  return 0;
}
