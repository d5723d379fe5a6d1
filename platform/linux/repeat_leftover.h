#pragma once
// The guardian's part in the keyboard's repeat: once the program it guards is gone, it
// gives back what the program's record on the X server says (repeat_record.h). Meanwhile it
// hears of nothing but keymap loads and keyboards joining, which are rare: a load gives
// every real keyboard a copy of the master's controls, which the guardian must not take for
// a change the desktop made should the program end before it put the copy right.

#include <map>

#include "platform/linux/repeat_record.h"

typedef union _XEvent XEvent;

namespace tolvani::platform {

class RepeatLeftover {
 public:
  // display: a connection of the caller's, whose events it hands to take(). Without
  // XInput 2 and XKB on the server it does nothing at all.
  explicit RepeatLeftover(Display* display);
  RepeatLeftover(const RepeatLeftover&) = delete;
  RepeatLeftover& operator=(const RepeatLeftover&) = delete;

  void take(XEvent& event);

  // Once the program whose window was owner has no connection any more, gives back what
  // it left.
  void afterEnd(XWindow owner);

 private:
  void watchKeyboards();

  Display* display_;
  int master_ = 0;
  XAtom name_ = 0;
  KeyboardEvents events_;
  // The time of the last keymap load seen on each real keyboard.
  std::map<int, unsigned long> loads_;
};

}  // namespace tolvani::platform
