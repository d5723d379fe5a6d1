#include "engine/engine.h"

namespace tolvani::engine {

Engine::Engine(store::Store& s, Platform p)
    : store(s),
      platform(p),
      zoneTables(s),
      timers(*this),
      heldKeys(*this),
      keyRepeat(*this),
      buttons(*this),
      sampling(*this),
      sticks(*this),
      throttle(*this),
      runWindow(*this) {}

Engine::~Engine() {
  // The windows that would be told about the stop are gone by now.
  mainWindow = &noMainWindow;
  runWindow.setListener(nullptr);
  runWindow.Unload();
}

}  // namespace tolvani::engine
