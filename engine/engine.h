#pragma once
// The engine: the run window and everything behind it. One Engine lives for the
// whole program and owns the parts of a run; each part is given what it uses.

#include "engine/button_actions.h"
#include "engine/dpad.h"
#include "engine/held_keys.h"
#include "engine/held_mouse_buttons.h"
#include "engine/key_repeat.h"
#include "engine/pad_round.h"
#include "engine/pressed_keys.h"
#include "engine/run_window.h"
#include "engine/run_zones.h"
#include "engine/sampling.h"
#include "engine/shift_layers.h"
#include "engine/sticks.h"
#include "engine/throttle.h"
#include "engine/timers.h"
#include "platform/injector.h"
#include "platform/pad.h"
#include "platform/timer_host.h"
#include "store/store.h"

namespace tolvani::engine {

struct Platform {
  platform::PadReader& pad;
  platform::Injector& injector;
  // Timers set on the run window under the fixed identifiers of timers.h.
  platform::TimerHost& timers;
  // The run window's own timer, tmrSpiel.
  platform::TimerHost& windowTimers;
};

class Engine {
 public:
  Engine(store::Store& store, Platform platform);
  // The end of the program: a loaded run window is stopped, so nothing stays pressed.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  RunZones runZones;
  PadRound pad;
  // First, as the parts are given its controls; it only keeps references to them.
  RunWindow runWindow;
  Timers timers;
  PressedKeys pressedKeys;
  KeyRepeat keyRepeat;
  HeldKeys heldKeys;
  HeldMouseButtons mouseButtons;
  ButtonActions buttons;
  Sampling sampling;
  Sticks sticks;
  ShiftLayers shiftLayers;
  DPad dpad;
  Throttle throttle;
};

}  // namespace tolvani::engine
