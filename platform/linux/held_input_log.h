#pragma once
// Told of every key and mouse button that goes down or up through XTest, by X
// keycode and button number, so that someone else can let go of what is still
// down when the program cannot.

namespace tolvani::platform {

class HeldInputLog {
 public:
  virtual ~HeldInputLog() = default;
  virtual void key(unsigned keycode, bool down) = 0;
  // Buttons 1 (left), 2 (middle) and 3 (right).
  virtual void button(unsigned button, bool down) = 0;
};

}  // namespace tolvani::platform
