#pragma once
// The button evaluation of each tick: the two shift buttons and the active layer,
// and the press and release edges of the twelve buttons.

#include <cstdint>

#include "engine/button_actions.h"
#include "engine/key_repeat.h"
#include "engine/run_window_controls.h"
#include "engine/run_zones.h"
#include "engine/sticks.h"
#include "platform/pad.h"
#include "store/button_entry_text.h"

namespace tolvani::engine {

class ShiftLayers {
 public:
  // A layer switch loads the layer's zone tables and evaluates both sticks afresh; the
  // run window shows the shift state in lblUmschalt and the button word in Label1(0).
  ShiftLayers(ButtonActions& buttons, KeyRepeat& keyRepeat, RunZones& zones, Sticks& sticks,
              RunWindowControls& runWindow);

  // Finds the two shift buttons among the standard layer's entries.
  void TasteBelegen();
  // Forgets the shift buttons (the run window's load, before TasteBelegen).
  void clearMasks();
  // One tick: the layer, then the button edges. joy is the tick's pad record; a shift
  // button that switches the layer leaves its bit out of it. sticksDue: the pad was read,
  // so the sticks may be evaluated.
  void Beschriften(platform::JoyInfo& joy, bool sticksDue);
  // Back to the standard layer with nothing latched and no button down (the stop, the pause).
  void beginAfresh();

  std::int16_t Umschalt1Maske = 0;
  std::int16_t Umschalt2Maske = 0;
  std::int16_t Umschalt1Modus = store::kHold;
  std::int16_t Umschalt2Modus = store::kHold;
  std::int16_t Ebene = 0;
  std::int16_t Umschalt1Fest = 0;
  std::int16_t Umschalt2Fest = 0;
  std::int16_t LoesenVorgemerkt = 0;
  // The buttons of the previous tick; none until the first tick.
  std::uint32_t buttonsBefore = 0;

 private:
  void switchLayerOn(int layer, std::uint32_t& buttons, bool sticksDue);
  void evaluateSticks(bool sticksDue);

  ButtonActions& buttons_;
  KeyRepeat& keyRepeat_;
  RunZones& zones_;
  Sticks& sticks_;
  RunWindowControls& runWindow_;
};

}  // namespace tolvani::engine
