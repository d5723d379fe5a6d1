#pragma once
// What the program holds on the X server through XTest, as a whole, for someone who
// lets go of it when the program cannot: the keys and buttons that are down, and how to
// know whether the keyboard's repeat is the program's to give back.

#include <bitset>
#include <cstdint>
#include <type_traits>

namespace tolvani::platform {

struct HeldInput {
  // By X keycode.
  std::bitset<256> keys;
  // Buttons 1 (left), 2 (middle) and 3 (right).
  std::bitset<4> buttons;
  // The window whose selection marks the program as the holder of the keyboard's repeat
  // controls while a run holds them (KeyboardRepeat).
  std::uint32_t repeatOwner = 0;
  bool operator==(const HeldInput&) const = default;
};
// It travels to another process as it is.
static_assert(std::is_trivially_copyable_v<HeldInput>);

class HeldInputLog {
 public:
  virtual ~HeldInputLog() = default;
  // Told before a key or button goes down, and once a release is on its way: whenever
  // the program ends, what the log heard last covers what the X server holds.
  virtual void held(const HeldInput& input) = 0;
};

}  // namespace tolvani::platform
