/*
 * Builds the left and right stick from fixed rows that give each channel its own timer ids, marks
 * and read-out slots, and drives both together. Both sticks share one set of timers, held keys,
 * mouse buttons, sampling, injector, program state and run window. Each operation here handles the
 * left stick first, then the right.
 */
#include "engine/sticks.h"


namespace tolvani::engine {

using namespace timer_id;

const StickRow kLeftStickRow{
    .channel = {{{17, TimerTaste1Links, TimerMaus1Links, 0, 2},
                 {18, TimerTaste2Links, TimerMaus2Links, 1, 3}}},
    .timerAbsolut = TimerAbsolutLinks,
    .absoluteMark = 4,
    .egoMark = 9,
    .followInterval = 2,
    .ergZoneH = 0, .ergZoneV = 1, .ergAction1 = 3, .ergAction2 = 4,
    .table = store::kLeftStick,
    .read = &Sampling::LinkerStickLesen};

// The right row reads through its own sampling call and fills read-out slots 5 to 8, apart from
// the left's 0 to 4.
const StickRow kRightStickRow{
    .channel = {{{19, TimerTaste1Rechts, TimerMaus1Rechts, 5, 7},
                 {20, TimerTaste2Rechts, TimerMaus2Rechts, 6, 8}}},
    .timerAbsolut = TimerAbsolutRechts,
    .absoluteMark = 9,
    .egoMark = 9,
    .followInterval = 1,
    .ergZoneH = 5, .ergZoneV = 6, .ergAction1 = 7, .ergAction2 = 8,
    .table = store::kRightStick,
    .read = &Sampling::RechterStickLesen};

Stick::Stick(const StickRow& row, Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons,
             Sampling& sampling, platform::Injector& injector, const store::ProgramState& state,
             RunWindowControls& runWindow)
    : z_(row), timers_(timers), heldKeys_(heldKeys), mouseButtons_(mouseButtons), sampling_(sampling),
      injector_(injector), state_(state), runWindow_(runWindow) {}

Sticks::Sticks(Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons, Sampling& sampling,
               platform::Injector& injector, const store::ProgramState& state, RunWindowControls& runWindow)
    : left(kLeftStickRow, timers, heldKeys, mouseButtons, sampling, injector, state, runWindow),
      right(kRightStickRow, timers, heldKeys, mouseButtons, sampling, injector, state, runWindow) {}

void Sticks::StickAuswerten(int layer) {
  // Each stick reads its position and skips the layer if the layer's bit in its off mask is set.
  left.evaluate(layer);
  right.evaluate(layer);
}

void Sticks::clearUpperBounds() {
  for (Stick* s : {&left, &right}) {
    // With the upper bounds at 0, a position such as x = 40000 exceeds Zone[0], so the next
    // evaluate recomputes the zone.
    s->Zone[0] = 0;
    s->Zone[2] = 0;
  }
}

void Sticks::endAll() {
  left.endAll();
  right.endAll();
}

}  // namespace tolvani::engine
