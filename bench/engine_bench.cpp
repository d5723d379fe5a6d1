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

class Scene {
 public:
  explicit Scene(int zoneActions = bench::kTypicalZoneActions)
      : scheme_(folder_.path(), zoneActions) {
    engine =
        std::make_unique<Engine>(scheme_.store(), Platform{pad, injector_, timers_, windowTimers_});
    engine->runWindow.load(bench::kScheme);
  }
  ~Scene() { engine.reset(); }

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
void setStick(Scene& s, std::uint32_t x, std::uint32_t y) {
  s.pad.state.dwXpos = x;
  s.pad.state.dwYpos = y;
  for (int i = 0; i < 3; ++i) s.engine->sampling.AchsenAbtasten();
}

void RestingTick(benchmark::State& state) {
  Scene s;
  setStick(s, 32767, 32767);
  s.engine->runWindow.tmrSpiel_Timer();
  for (auto _ : state) s.engine->runWindow.tmrSpiel_Timer();
}
BENCHMARK(RestingTick);

// A tick on which a stick changes zone. Moving the stick costs more than the
// tick, and pausing the timing around every move would cost more still; so each
// iteration times a pair of moves with ticks and then a pair of moves alone, and
// counts the difference (the clock reads cancel out).
void ZoneChangeTick(benchmark::State& state) {
  constexpr int kPair = 2;  // the moves alone end where they began
  using Clock = std::chrono::steady_clock;
  Scene s;
  bool left = false;
  // Between the left strip (a mouse move) and the upper strip (a held key).
  auto move = [&] {
    left = !left;
    setStick(s, left ? 15000 : 32767, left ? 32767 : 15000);
  };
  std::int64_t changes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kPair; ++i) {
      move();
      const auto before = s.engine->sticks.left.ZoneAlt;
      s.engine->runWindow.tmrSpiel_Timer();
      changes += s.engine->sticks.left.ZoneAlt != before ? 1 : 0;
    }
    const auto withTicks = Clock::now();
    for (int i = 0; i < kPair; ++i) move();
    const std::chrono::duration<double> ticks = (withTicks - start) - (Clock::now() - withTicks);
    // Not clamped at 0: a pair disturbed either way evens out over the iterations.
    state.SetIterationTime(ticks.count() / kPair);
  }
  // Share of the ticks that changed zone: 1 when every tick did.
  state.counters["Changes"] =
      benchmark::Counter(static_cast<double>(changes) / kPair, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ZoneChangeTick)->UseManualTime();

void SamplingRun(benchmark::State& state) {
  Scene s;
  std::uint32_t jitter = 0;
  for (auto _ : state) {
    // A resting stick that jitters by one unit.
    jitter ^= 1;
    s.pad.state.dwXpos = 32767 + jitter;
    s.engine->sampling.AchsenAbtasten();
  }
  benchmark::DoNotOptimize(s.engine->sampling.WertLX());
}
BENCHMARK(SamplingRun);

// Both zone tables reloaded and the sticks evaluated, as a shift button does;
// the argument is the number of zone actions per stick and layer. A switch is
// felt when it is slow, not on average: each one is timed on its own, and the
// slowest is reported beside the mean, and beside them how late the machine's own
// 1 ms timer woke up meanwhile (Timer_p99_us, Timer_max_us): a slowest switch near that
// lateness is the machine taking the processor away, not the switch.
void LayerSwitch(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Scene s(static_cast<int>(state.range(0)));
  setStick(s, 15000, 32767);
  tests::MachineTimer machine;
  int layer = 0;
  Clock::duration longest{};
  for (auto _ : state) {
    const auto start = Clock::now();
    layer ^= 1;
    s.engine->runZones.load(layer);
    s.engine->sticks.clearUpperBounds();
    s.engine->sticks.StickAuswerten(layer);
    const auto duration = Clock::now() - start;
    longest = std::max(longest, duration);
    state.SetIterationTime(std::chrono::duration<double>(duration).count());
  }
  state.counters["Max_us"] = std::chrono::duration<double, std::micro>(longest).count();
  const tests::MachineTimer::Lateness lateness = machine.stop();
  state.counters["Timer_p99_us"] = 1000 * lateness.p99;
  state.counters["Timer_max_us"] = 1000 * lateness.max;
}
BENCHMARK(LayerSwitch)
    ->Arg(bench::kTypicalZoneActions)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvani::engine

BENCHMARK_MAIN();
