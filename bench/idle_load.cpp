// How much of one core a running scheme takes while the pad rests: the engine
// on real Qt timers, reading an SDL virtual pad at rest. For comparison it first
// measures the same timers with empty handlers (a 1 ms and a 5 ms timer), which
// is what the wake-ups alone cost on this machine. Each phase runs for the given
// number of seconds (10 by default).

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/typical_scheme.h"
#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Events go nowhere: a resting pad sends none anyway.
class NullInjector : public tolvani::platform::Injector {
 public:
  void key(const tolvani::platform::KeyEvent&) override {}
  void mouse(const tolvani::platform::MouseEvent&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvani;
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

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
  platform::QtTimerHost timers;
  platform::QtTimerHost windowTimers;

  // The share of one core that the event loop takes for `seconds`.
  auto measure = [&] {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (cpuSeconds() - cpuStart) / wall;
  };

  timers.setTimer(1, 1, [] {});
  timers.setTimer(2, 5, [] {});
  const double wakeUps = measure();
  timers.killAll();

  auto engine = std::make_unique<engine::Engine>(
      store, engine::Platform{pad, injector, timers, windowTimers});
  engine->runWindow.Load();
  const double running = measure();

  engine.reset();
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  std::filesystem::remove_all(folder);
  std::printf("empty 1 ms and 5 ms timers:   %.2f %% of one core\n", wakeUps);
  std::printf("running scheme, pad at rest: %.2f %% of one core\n", running);
  return 0;
}
