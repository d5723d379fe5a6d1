#include "engine/sticks.h"


namespace tolvani::engine {

using namespace timer_id;

const StickZeile LinkerStick{
    .kanal = {{{17, TimerTaste1Links, TimerMaus1Links, 0, 2},
               {18, TimerTaste2Links, TimerMaus2Links, 1, 3}}},
    .timerAbsolut = TimerAbsolutLinks,
    .merkAbsolut = 4,
    .merkEgo = 9,
    .folgeIntervall = 2,
    .ergZoneH = 0, .ergZoneV = 1, .ergAktion1 = 3, .ergAktion2 = 4,
    .tabelle = store::kLinkerStick,
    .lesen = &Sampling::LinkerStickLesen};

const StickZeile RechterStick{
    .kanal = {{{19, TimerTaste1Rechts, TimerMaus1Rechts, 5, 7},
               {20, TimerTaste2Rechts, TimerMaus2Rechts, 6, 8}}},
    .timerAbsolut = TimerAbsolutRechts,
    .merkAbsolut = 9,
    .merkEgo = 9,
    .folgeIntervall = 1,
    .ergZoneH = 5, .ergZoneV = 6, .ergAktion1 = 7, .ergAktion2 = 8,
    .tabelle = store::kRechterStick,
    .lesen = &Sampling::RechterStickLesen};

Stick::Stick(const StickZeile& zeile, Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons,
             Sampling& sampling, platform::Injector& injector, const store::ProgramState& state,
             RunWindowControls& runWindow)
    : z_(zeile), timers_(timers), heldKeys_(heldKeys), mouseButtons_(mouseButtons), sampling_(sampling),
      injector_(injector), state_(state), runWindow_(runWindow) {}

Sticks::Sticks(Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons, Sampling& sampling,
               platform::Injector& injector, const store::ProgramState& state, RunWindowControls& runWindow)
    : links(LinkerStick, timers, heldKeys, mouseButtons, sampling, injector, state, runWindow),
      rechts(RechterStick, timers, heldKeys, mouseButtons, sampling, injector, state, runWindow) {}

void Sticks::StickAuswerten(int layer) {
  links.Auswerten(layer);
  rechts.Auswerten(layer);
}

void Sticks::ObereGrenzenLoeschen() {
  for (Stick* s : {&links, &rechts}) {
    s->Zone[0] = 0;
    s->Zone[2] = 0;
  }
}

void Sticks::AlleBeenden() {
  links.AlleBeenden();
  rechts.AlleBeenden();
}

}  // namespace tolvani::engine
