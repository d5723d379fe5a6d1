#pragma once
// Key auto-repeat: sixteen repeat slots, each with its own window timer.

#include <array>
#include <string>

namespace tolvani::engine {

class Engine;

class KeyRepeat {
 public:
  explicit KeyRepeat(Engine& engine);

  void WiederholungStarten();
  void TimerKill(const std::string& item);
  // Empties slots 0..19 without touching the timers (the button evaluation).
  void SlotsLeeren();
  // Loads / unloads the hidden repeat window: its timers start idle / end. The unload
  // also empties every slot, so no repeat outlives the run.
  void Laden();
  void Entladen();

  std::array<std::string, 21> Wiederholslots;

 private:
  void Timer1_Timer(int index);
  void timerAus();
  Engine& e_;
};

}  // namespace tolvani::engine
