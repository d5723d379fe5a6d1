#pragma once
// Throttle fields and their actions.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/held_keys.h"
#include "engine/held_mouse_buttons.h"
#include "engine/sampling.h"
#include "engine/timers.h"
#include "platform/injector.h"
#include "store/store.h"
#include "store/throttle_text.h"

namespace tolvani::engine {

class Throttle {
 public:
  // The fields come from the scheme's record of the axis-assignment file; the lever
  // position from the sampling's axis read.
  Throttle(store::Store& store, Sampling& sampling, Timers& timers, HeldKeys& heldKeys,
           HeldMouseButtons& mouseButtons, platform::Injector& injector);

  // Builds the fields of scheme from its record of the axis-assignment file (the run
  // window's load); the record's axis assignment becomes the one the axes are read through.
  void Schubregler_erstellen(const std::string& scheme);
  // One evaluation tick.
  void Schubregler();
  // Ends the running field action, releasing its key or mouse button; no field counts as running.
  void endAll();
  // Empties the field table (the run window's unload).
  void clearStages();

  // Field entries by field number; the first part of a field number wins.
  std::map<int, store::ThrottleField> Stufen;
  int StufenAnzahl = 0;
  int SchubModus = store::kOnEntry;
  // The field whose action runs (0 none) and its kind (-1 none).
  int LaufendeStufe = 0;
  int LaufendeStufenArt = -1;
  // The previous tick's throttle position; the centre before the first tick, as after
  // every stop, so a lever resting away from it fires.
  std::int32_t SchubVorher = 32767;

 private:
  // The numbers of the running action, taken from its field's own entry.
  struct Parameter {
    std::optional<std::int32_t> m, P1, P2, P3;
  };

  void beenden();
  void SchubMausBewegen(const store::ThrottleField& entry);
  void SchubMausWeiter();
  void SchubMausBewegenEnde();
  void SchubMausTaste(const store::ThrottleField& entry);
  void SchubMausTasteEnde();
  void SchubTasteDruecken(const store::ThrottleField& entry);
  void SchubTasteLoslassen();
  void SchubTasteWiederholen();
  void pressKey(std::int32_t key);
  void mouseStep();

  store::Store& store_;
  Sampling& sampling_;
  Timers& timers_;
  HeldKeys& heldKeys_;
  HeldMouseButtons& mouseButtons_;
  platform::Injector& injector_;
  std::optional<Parameter> SchubTeile;
  // What the running field holds down: its end lets go of that and of nothing else.
  std::optional<std::int32_t> heldKey_;
  std::optional<std::int32_t> heldMouseButton_;
  std::int32_t TastPause = 0;
};

}  // namespace tolvani::engine
