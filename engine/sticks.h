#pragma once
// Both sticks: zone evaluation and the zone actions of their two channels.

#include "engine/stick.h"

namespace tolvani::engine {

class Sticks {
 public:
  Sticks(Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons, Sampling& sampling,
         platform::Injector& injector, const store::ProgramState& state, RunWindowControls& runWindow);

  // Evaluates both sticks in the given layer.
  void StickAuswerten(int layer);
  // ZoneLinks(0), ZoneLinks(2), ZoneRechts(0), ZoneRechts(2) := 0: forces a fresh evaluation.
  void clearUpperBounds();
  // Ends both channels of both sticks, releasing their keys and mouse buttons, and
  // leaves the zone bounds unset (the stop, a lost pad, the run window's load).
  void endAll();

  Stick left;
  Stick right;
};

}  // namespace tolvani::engine
