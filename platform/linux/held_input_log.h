#pragma once
// What the program holds on the X server through XTest, as a whole, for someone who
// lets go of it when the program cannot: the keys and buttons that are down, and the
// key repeat while a run has set it.

#include <bitset>
#include <cstdint>
#include <type_traits>

namespace tolvani::platform {

// A keyboard's repeat of held keys (XKB's RepeatKeys): whether it is on, the delay before
// the first repeat and the interval between repeats, in ms.
struct KeyRepeat {
  bool on = false;
  std::uint16_t delay = 0;
  std::uint16_t interval = 0;
  bool operator==(const KeyRepeat&) const = default;
};

struct HeldInput {
  // By X keycode.
  std::bitset<256> keys;
  // Buttons 1 (left), 2 (middle) and 3 (right).
  std::bitset<4> buttons;
  // While a run has set the key repeat: the master keyboard XTest reaches, and the
  // desktop's repeat to give back to it and its keyboards. 0 while the desktop's is in effect.
  int repeatDevice = 0;
  KeyRepeat desktopRepeat;
  bool operator==(const HeldInput&) const = default;
};
// It travels to another process as it is.
static_assert(std::is_trivially_copyable_v<HeldInput>);

class HeldInputLog {
 public:
  virtual ~HeldInputLog() = default;
  // Told before a key or button goes down or the run's repeat is set, and once a release
  // or the desktop's repeat is on its way: whenever the program ends, what the log heard
  // last covers what the X server holds.
  virtual void held(const HeldInput& input) = 0;
};

}  // namespace tolvani::platform
