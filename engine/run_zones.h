#pragma once
// The zone tables of the running scheme where the sticks read them: loading a layer
// puts both sticks' zones and layer-off masks into the program-wide state.

#include <utility>

#include "platform/dialogs.h"
#include "store/database.h"
#include "store/program_state.h"
#include "store/zone_tables.h"

namespace tolvani::engine {

class RunZones {
 public:
  // dialogs tell the user when a load fails.
  RunZones(platform::DialogService& dialogs, store::ProgramState& state)
      : loader_(dialogs), state_(state) {}

  // The scheme the run loads from; the run window's load names it, and the load that
  // follows is the run's start.
  void setScheme(store::SchemaOrt place) {
    place_ = std::move(place);
    start_ = true;
  }
  // Layer 0..2 of both sticks. The start's load may wait for a file that another program
  // holds, and says what failed; every later one (a switch in the tick, the stop) waits for
  // nothing: while the file is held, the sticks keep the tables the run holds for the layer.
  void load(int layer);
  // Every layer read ahead, so that a switch in the game reads no table.
  void preload() { loader_.preload(place_); }

 private:
  store::ZoneTableLoader loader_;
  store::ProgramState& state_;
  store::SchemaOrt place_;
  bool start_ = false;
};

}  // namespace tolvani::engine
