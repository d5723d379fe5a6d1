#pragma once
// The mouse buttons the run holds down. Buttons, stick channels and throttle fields
// may hold the same mouse button: it goes down at its first holder and up at its
// last. Wheel turns pass straight through.

#include <array>
#include <cstdint>

#include "platform/injector.h"

namespace tolvani::engine {

class HeldMouseButtons {
 public:
  explicit HeldMouseButtons(platform::Injector& injector) : injector_(injector) {}

  // A holder presses the button of mouse option 0..2, or turns the wheel of option 3
  // or 4 by wheel. False for any other option: nothing happened.
  bool press(std::int32_t option, std::int32_t wheel = 0);
  // A holder lets go of the button of option; nothing when no holder holds it.
  void release(std::int32_t option);
  // Every held button goes up (the stop), and that reached the server when it returns.
  void releaseAll();

 private:
  platform::Injector& injector_;
  // Per button option (0 left, 1 right, 2 middle): how many holders hold it down.
  std::array<int, 3> holders_{};
};

}  // namespace tolvani::engine
