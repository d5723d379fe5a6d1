#pragma once
// Key auto-repeat: sixteen repeat slots, one per position of the held-key list, each holding
// the item whose key it repeats and the interval its repeat began with. The X server does
// the repeating, as a keyboard's (the key pressed last repeats); the slots decide which
// held keys may repeat at all and at what interval, and the injector hears of every key
// whose repeat begins or ends. So a key that the d-pad or a stick zone holds while none of
// the twelve buttons is down does not repeat: the button evaluation empties the slots.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/run_window_controls.h"
#include "platform/injector.h"

namespace tolvani::engine {

class KeyRepeat {
 public:
  // runWindow: its HScroll2 holds the repeat interval.
  KeyRepeat(platform::Injector& injector, const RunWindowControls& runWindow);

  // The items new in the held-key list (items, as one text) take the slots of their
  // positions; called before their key goes down.
  void WiederholungStarten(const std::vector<std::string>& items, const std::string& text);
  // The slot of item's source is freed (its key is let go).
  void TimerKill(const std::string& item);
  // Empties slots 0..19 (the button evaluation, the end of a run).
  void SlotsLeeren();
  // Whether a slot holds a key.
  bool anyTaken() const;

  std::array<std::string, 21> Wiederholslots;
  // The held-key list as the repeat last saw it.
  std::string GehalteneTastenAlt;

  // The shortest gap between repeats, as a keyboard's: an interval of 1 to 9 ms repeats at
  // that. A key every millisecond would flood the game, though the run's timers could.
  static constexpr int kShortestInterval = 10;

 private:
  static constexpr std::size_t kSlots = 16;

  void freeSlot(std::size_t index);
  // Tells the injector of each key whose repeat began, changed or ended.
  void tell();

  platform::Injector& injector_;
  const RunWindowControls& runWindow_;
  // The interval each slot's repeat began with; 0 where it does not repeat.
  std::array<int, kSlots> intervals_{};
  // The order in which the slots' repeats began, so that a key in two slots repeats as
  // the later one says.
  std::array<std::uint64_t, kSlots> began_{};
  std::uint64_t starts_ = 0;
  // What the injector was told last, by key: the interval of each key that repeats.
  std::map<std::int32_t, int> told_;
};

}  // namespace tolvani::engine
