// The engine's hot paths on a typical scheme in a fresh database: both sticks with
// four lines per side and forty zone actions, twelve button entries and a throttle
// of twenty fields.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/fakes/scripted_pad.h"
#include "platform/fakes/sim_clock.h"
#include "platform/record_set.h"
#include "store/axis_file.h"
#include "store/database.h"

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
    schemaAnlegen();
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
  void schemaAnlegen() {
    store::DatenbankAnlegen(state_.DatenbankPfad);
    auto db = platform::Database::openExisting(state_.DatenbankPfad);
    db.insert("Sensible", {{"Schemaname", kSchema}});
    db.insert("SensibleR", {{"Schemaname", kSchema}});
    db.insert("tblSteuerKreuz", {{"Schemaname", kSchema}});
    std::vector<platform::Condition> tasten{{"Schemaname", kSchema}};
    for (int b = 1; b <= 12; ++b)
      tasten.push_back({"btn" + std::to_string(b), "1," + std::to_string(64 + b) + ",0-0-0"});
    db.insert("tblTastatur", tasten);

    // Four lines per side, the same in layers 0 and 1.
    const std::array<std::array<int, 4>, 4> linien{{{27072, 20000, 12000, 4000},
                                                    {38399, 45000, 53000, 61000},
                                                    {25941, 18000, 10000, 3000},
                                                    {39679, 47000, 55000, 62000}}};
    const char* richtung[] = {"Links", "Rechts", "Oben", "Unten"};
    for (const char* tabelle : {"tblStick", "tblStickR"}) {
      for (int k = 1; k <= 20; ++k) {
        std::vector<platform::Condition> zeile{{"Schemaname", kSchema}, {"Index", k}};
        if (k <= 4)
          for (int d = 0; d < 4; ++d)
            for (const char* suffix : {"", "2"})
              zeile.push_back(
                  {std::string(richtung[d]) + suffix,
                   linien[static_cast<std::size_t>(d)][static_cast<std::size_t>(k - 1)]});
        db.insert(tabelle, zeile);
      }
    }
    // Twenty actions per stick: the centre, the four strips of each side, and corners.
    for (const char* tabelle : {"tblStickAktion", "tblStickAktionR"}) {
      auto aktion = [&](int links, int rechts, int oben, int unten, const std::string& text) {
        for (int layer : {0, 1})
          db.insert(tabelle, {{"Schemaname", kSchema},
                              {"Umschalt", layer},
                              {"Links", links},
                              {"Rechts", rechts},
                              {"Oben", oben},
                              {"Unten", unten},
                              {"Aktion", text}});
      };
      aktion(0, 0, 0, 0, "5,2,100,100");
      for (int i = 0; i < 4; ++i) {
        const int l = linien[0][static_cast<std::size_t>(i)],
                  r = linien[1][static_cast<std::size_t>(i)];
        const int o = linien[2][static_cast<std::size_t>(i)],
                  u = linien[3][static_cast<std::size_t>(i)];
        aktion(l, 0, 0, 0, "0,0," + std::to_string(2 + i) + ",20");
        aktion(0, r, 0, 0, "0,1," + std::to_string(2 + i) + ",20");
        aktion(0, 0, o, 0, "2,0," + std::to_string(87 + i) + ",0,0");
        aktion(0, 0, 0, u, "2,1," + std::to_string(83 + i) + ",100,1,200");
      }
      for (int i = 0; i < 3; ++i)
        aktion(linien[0][static_cast<std::size_t>(i)], 0, linien[2][static_cast<std::size_t>(i)], 0,
               "1,0");
    }

    std::string schub = "20";
    for (int f = 1; f <= 20; ++f)
      schub += "/0-" + std::to_string(f) + "-2-0(" + std::to_string(64 + f) + ",,)";
    store::ZuordnungAnlegen(store_);
    store::ZuordnungSpeichern(store_, schub);
  }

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
    s.engine->sticks.StickAuswerten();
  }
}
BENCHMARK(Ebenenwechsel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvani::engine

BENCHMARK_MAIN();
