// The engine's hot paths on a typical scheme in a fresh database.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "tests/support/machine_timer.h"
#include "bench/null_injector.h"
#include "bench/typical_scheme.h"
#include "engine/engine.h"
#include "platform/fakes/scripted_pad.h"
#include "platform/fakes/sim_clock.h"
#include "tests/support/temp_folder.h"

namespace tolvani::engine {
namespace {

class Szene {
 public:
  explicit Szene(int zonenAktionen = bench::kTypischeZonenAktionen)
      : scheme_(folder_.path(), zonenAktionen) {
    engine =
        std::make_unique<Engine>(scheme_.store(), Platform{pad, injector_, timers_, windowTimers_});
    engine->runWindow.load(bench::kScheme);
  }
  ~Szene() { engine.reset(); }

  platform::fakes::ScriptedPad pad;
  std::unique_ptr<Engine> engine;

 private:
  tests::TempFolder folder_{"tolvani-bench"};
  bench::SchemeFolder scheme_;
  platform::fakes::SimClock clock_;
  platform::TimerHost& timers_ = clock_.makeHost();
  platform::TimerHost& windowTimers_ = clock_.makeHost();
  bench::NullInjector injector_;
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

// A tick on which a stick changes zone. Moving the stick costs more than the
// tick, and pausing the timing around every move would cost more still; so each
// iteration times a pair of moves with ticks and then a pair of moves alone, and
// counts the difference (the clock reads cancel out).
void ZonenwechselTick(benchmark::State& state) {
  constexpr int kPaar = 2;  // the moves alone end where they began
  using Clock = std::chrono::steady_clock;
  Szene s;
  bool left = false;
  // Between the left strip (a mouse move) and the upper strip (a held key).
  auto move = [&] {
    left = !left;
    stellen(s, left ? 15000 : 32767, left ? 32767 : 15000);
  };
  std::int64_t wechsel = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kPaar; ++i) {
      move();
      const auto before = s.engine->sticks.left.ZoneAlt;
      s.engine->runWindow.tmrSpiel_Timer();
      wechsel += s.engine->sticks.left.ZoneAlt != before ? 1 : 0;
    }
    const auto mitTicks = Clock::now();
    for (int i = 0; i < kPaar; ++i) move();
    const std::chrono::duration<double> ticks = (mitTicks - start) - (Clock::now() - mitTicks);
    // Not clamped at 0: a pair disturbed either way evens out over the iterations.
    state.SetIterationTime(ticks.count() / kPaar);
  }
  // Share of the ticks that changed zone: 1 when every tick did.
  state.counters["Wechsel"] =
      benchmark::Counter(static_cast<double>(wechsel) / kPaar, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ZonenwechselTick)->UseManualTime();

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

// Both zone tables reloaded and the sticks evaluated, as a shift button does;
// the argument is the number of zone actions per stick and layer. A switch is
// felt when it is slow, not on average: each one is timed on its own, and the
// slowest is reported beside the mean, and beside them how late the machine's own
// 1 ms timer woke up meanwhile (Timer_p99_us, Timer_max_us): a slowest switch near that
// lateness is the machine taking the processor away, not the switch.
void Ebenenwechsel(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Szene s(static_cast<int>(state.range(0)));
  stellen(s, 15000, 32767);
  tests::MachineTimer machine;
  int layer = 0;
  Clock::duration laengster{};
  for (auto _ : state) {
    const auto start = Clock::now();
    layer ^= 1;
    s.engine->runZones.load(layer);
    s.engine->sticks.clearUpperBounds();
    s.engine->sticks.StickAuswerten(layer);
    const auto dauer = Clock::now() - start;
    laengster = std::max(laengster, dauer);
    state.SetIterationTime(std::chrono::duration<double>(dauer).count());
  }
  state.counters["Max_us"] = std::chrono::duration<double, std::micro>(laengster).count();
  const tests::MachineTimer::Lateness lateness = machine.stop();
  state.counters["Timer_p99_us"] = 1000 * lateness.p99;
  state.counters["Timer_max_us"] = 1000 * lateness.max;
}
BENCHMARK(Ebenenwechsel)
    ->Arg(bench::kTypischeZonenAktionen)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvani::engine

BENCHMARK_MAIN();
