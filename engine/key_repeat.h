#pragma once
// Key auto-repeat: sixteen repeat slots, each with its own window timer, repeating
// the held keys at the run window's repeat interval. A slot whose key no holder
// holds any more stops: its key-down would be a press nobody lets go.

#include <array>
#include <string>
#include <vector>

#include "engine/pressed_keys.h"
#include "engine/run_window_controls.h"
#include "platform/timer_host.h"

namespace tolvani::engine {

class KeyRepeat {
 public:
  // windowTimers: the repeat window's timers; the interval is the run window's HScroll2.
  KeyRepeat(platform::TimerHost& windowTimers, PressedKeys& keys, const RunWindowControls& runWindow);

  // Starts the repeat of the items that are new in the held-key list (items, as one text).
  void WiederholungStarten(const std::vector<std::string>& items, const std::string& text);
  void TimerKill(const std::string& item);
  // Empties slots 0..19 without touching the timers (the button evaluation, the pause).
  void SlotsLeeren();
  // Loads / unloads the hidden repeat window: its timers start idle / end. The unload
  // also empties every slot, so no repeat outlives the run.
  void Laden();
  void Entladen();

  std::array<std::string, 21> Wiederholslots;
  // The held-key list as the repeat last saw it.
  std::string GehalteneTastenAlt;

 private:
  void Timer1_Timer(int index);
  void timerAus();
  void slotFreigeben(int index);

  platform::TimerHost& windowTimers_;
  PressedKeys& keys_;
  const RunWindowControls& runWindow_;
};

}  // namespace tolvani::engine
