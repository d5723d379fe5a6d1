#pragma once
// The engine: the run window's logic and everything behind it. One Engine
// lives for the whole program; its parts reach each other through it.

#include <cstdint>
#include <string>

#include "engine/button_actions.h"
#include "engine/held_keys.h"
#include "engine/key_repeat.h"
#include "engine/run_window.h"
#include "engine/sampling.h"
#include "engine/sticks.h"
#include "engine/throttle.h"
#include "engine/timers.h"
#include "platform/injector.h"
#include "platform/pad.h"
#include "platform/timer_host.h"
#include "store/store.h"
#include "store/zone_tables.h"

namespace tolvani::engine {

struct Platform {
  platform::PadReader& pad;
  platform::Injector& injector;
  // Timers set on the run window under the fixed identifiers of timers.h.
  platform::TimerHost& timers;
  // The windows' own timers: tmrSpiel and the sixteen repeat timers.
  platform::TimerHost& windowTimers;
};

// The main window as the run window sees it; does nothing until a main window is attached.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  virtual void setStartCaption(const std::string& /*caption*/) {}
  virtual void show() {}
  virtual void hide() {}
};

class Engine {
 public:
  Engine(store::Store& store, Platform platform);
  // The end of the program: a loaded run window is stopped, so nothing stays pressed.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One mouse event, as the mouse_event calls of the actions build it.
  void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) {
    platform.injector.mouse({flags, dx, dy, data});
  }

  store::Store& store;
  Platform platform;
  MainWindowLink noMainWindow;
  MainWindowLink* mainWindow = &noMainWindow;
  store::ZoneTableLoader zoneTables;

  Timers timers;
  HeldKeys heldKeys;
  KeyRepeat keyRepeat;
  ButtonActions buttons;
  Sampling sampling;
  Sticks sticks;
  Throttle throttle;
  RunWindow runWindow;
};

}  // namespace tolvani::engine
