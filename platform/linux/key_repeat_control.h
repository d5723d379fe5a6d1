#pragma once
// Sets the repeat of held keys of one keyboard of the X server through XKB; set on a
// master keyboard, it reaches every keyboard attached to it. The program's injector and
// its guardian set the repeat of the keyboards XTest reaches this way.

#include <X11/XKBlib.h>

#include "platform/linux/held_input_log.h"

namespace tolvani::platform {

// Two requests without a reply; the caller flushes.
inline void setKeyRepeat(Display* display, int device, const KeyRepeat& repeat) {
  const auto keyboard = static_cast<unsigned>(device);
  XkbSetAutoRepeatRate(display, keyboard, repeat.delay, repeat.interval);
  XkbChangeEnabledControls(display, keyboard, XkbRepeatKeysMask, repeat.on ? XkbRepeatKeysMask : 0);
}

}  // namespace tolvani::platform
