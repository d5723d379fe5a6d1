// The engine's hot paths on a typical scheme in a fresh database.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/typical_scheme.h"
#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/fakes/scripted_pad.h"
#include "platform/fakes/sim_clock.h"

namespace tolvani::engine {
namespace {

// Events go nowhere: the benchmark measures the engine, not a recorder.
class NullInjector : public platform::Injector {
 public:
  void key(const platform::KeyEvent&) override {}
  void mouse(const platform::MouseEvent&) override {}
};

constexpr const char* kSchema = "Bench";

class Szene {
 public:
  Szene() {
    folder_ =
        std::filesystem::temp_directory_path() / ("tolvani-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    state_.DatenbankPfad = (folder_ / "Belegung.qmb").string();
    state_.BilderPfad = (folder_ / "Bilder").string() + "/";
    state_.AktuellesSchema = kSchema;
    store_.schemeBoxText = [this] { return state_.AktuellesSchema; };
    store_.programFolder = folder_;
    bench::TypischesSchemaAnlegen(store_);
    engine = std::make_unique<Engine>(store_, Platform{pad, injector_, timers_, windowTimers_});
    engine->runWindow.Load();
  }
  ~Szene() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  platform::fakes::ScriptedPad pad;
  std::unique_ptr<Engine> engine;

 private:
  std::filesystem::path folder_;
  store::ProgramState state_;
  platform::fakes::ScriptedDialogs dialogs_;
  store::Store store_{
      .state = state_, .dialogs = dialogs_, .schemeBoxText = {}, .programFolder = {}};
  platform::fakes::SimClock clock_;
  platform::TimerHost& timers_ = clock_.makeHost();
  platform::TimerHost& windowTimers_ = clock_.makeHost();
  NullInjector injector_;
};

// Samples the pad until the filters pass the position on.
void stellen(Szene& s, std::uint32_t x, std::uint32_t y) {
  s.pad.state.dwXpos = x;
  s.pad.state.dwYpos = y;
  for (int i = 0; i < 3; ++i) s.engine->sampling.AchsenAbtasten();
}

void RuhenderTick(benchmark::State& state) {
  Szene s;
  stellen(s, 32767, 32767);
  s.engine->runWindow.tmrSpiel_Timer();
  for (auto _ : state) s.engine->runWindow.tmrSpiel_Timer();
}
BENCHMARK(RuhenderTick);

void ZonenwechselTick(benchmark::State& state) {
  Szene s;
  bool links = false;
  std::int64_t wechsel = 0;
  for (auto _ : state) {
    state.PauseTiming();
    links = !links;
    // Between the left strip (a mouse move) and the upper strip (a held key).
    stellen(s, links ? 15000 : 32767, links ? 32767 : 15000);
    const auto vorher = s.engine->sticks.links.ZoneAlt;
    state.ResumeTiming();
    s.engine->runWindow.tmrSpiel_Timer();
    wechsel += s.engine->sticks.links.ZoneAlt != vorher ? 1 : 0;
  }
  // Share of the ticks that changed zone: 1 when every tick did.
  state.counters["Wechsel"] =
      benchmark::Counter(static_cast<double>(wechsel), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ZonenwechselTick);

void Abtastung(benchmark::State& state) {
  Szene s;
  std::uint32_t zittern = 0;
  for (auto _ : state) {
    // A resting stick that jitters by one unit.
    zittern ^= 1;
    s.pad.state.dwXpos = 32767 + zittern;
    s.engine->sampling.AchsenAbtasten();
  }
  benchmark::DoNotOptimize(s.engine->sampling.WertLX());
}
BENCHMARK(Abtastung);

void Ebenenwechsel(benchmark::State& state) {
  Szene s;
  stellen(s, 15000, 32767);
  int ebene = 0;
  for (auto _ : state) {
    ebene ^= 1;
    s.engine->zoneTables.ZonenTabellenLadenLinks(ebene);
    s.engine->sticks.ObereGrenzenLoeschen();
    s.engine->sticks.StickAuswerten(ebene);
  }
}
BENCHMARK(Ebenenwechsel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvani::engine

BENCHMARK_MAIN();
