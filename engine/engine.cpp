/*
 * Builds the parts in the order Engine declares its members, not in the order of this list, and
 * hands each one the platform services, the store and the other parts it uses; the destructor
 * clears the run window's main window and listener, then unloads it.
 */
#include "engine/engine.h"

namespace tolvani::engine {

// runWindow is built before keyRepeat and the parts after it, because they take its controls
// runWindow.c.
Engine::Engine(store::Store& s, Platform p)
    : runZones(s.dialogs, s.state),
      pad(p.pad),
      runWindow(s, pad, p.windowTimers, runZones,
                {timers, keyRepeat, heldKeys, mouseButtons, buttons, sampling, sticks, shiftLayers,
                 dpad, throttle}),
      timers(p.timers),
      pressedKeys(p.injector),
      keyRepeat(p.injector, runWindow.c),
      heldKeys(pressedKeys, keyRepeat, runWindow.c),
      mouseButtons(p.injector),
      buttons(heldKeys, mouseButtons, timers, runWindow.c),
      sampling(pad, timers, s.state, runWindow.c),
      sticks(timers, heldKeys, mouseButtons, sampling, p.injector, s.state, runWindow.c),
      shiftLayers(buttons, keyRepeat, runZones, sticks, runWindow.c),
      dpad(buttons),
      throttle(s, sampling, timers, heldKeys, mouseButtons, p.injector) {}

Engine::~Engine() {
  // The windows that would be told about the stop are gone by now.
  runWindow.setMainWindow(nullptr);
  runWindow.setListener(nullptr);
  runWindow.Unload();
}

}  // namespace tolvani::engine
