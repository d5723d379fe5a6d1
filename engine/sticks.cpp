#include "engine/sticks.h"

#include "engine/engine.h"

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
    .zonen = &store::ProgramState::ZonenLinks,
    .stickAus = &store::ProgramState::StickAusLinks,
    .lesen = &Sampling::LinkerStickLesen};

const StickZeile RechterStick{
    .kanal = {{{19, TimerTaste1Rechts, TimerMaus1Rechts, 5, 7},
               {20, TimerTaste2Rechts, TimerMaus2Rechts, 6, 8}}},
    .timerAbsolut = TimerAbsolutRechts,
    .merkAbsolut = 9,
    .merkEgo = 9,
    .folgeIntervall = 1,
    .ergZoneH = 5, .ergZoneV = 6, .ergAktion1 = 7, .ergAktion2 = 8,
    .zonen = &store::ProgramState::ZonenRechts,
    .stickAus = &store::ProgramState::StickAusRechts,
    .lesen = &Sampling::RechterStickLesen};

Stick::Stick(Engine& engine, const StickZeile& zeile) : e_(engine), z_(zeile) {}

Sticks::Sticks(Engine& engine)
    : links(engine, LinkerStick), rechts(engine, RechterStick), e_(engine) {}

void Sticks::StickAuswerten() {
  links.Auswerten(e_.runWindow.Ebene);
  rechts.Auswerten(e_.runWindow.Ebene);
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
