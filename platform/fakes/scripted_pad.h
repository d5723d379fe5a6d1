#pragma once
// A pad whose state the test sets; every read returns it.

#include "platform/pad.h"

namespace tolvani::platform::fakes {

class ScriptedPad : public PadReader {
 public:
  bool read(JoyInfo& out) override {
    ++reads;
    if (!connected) {
      out = JoyInfo::neutral();
      return false;
    }
    out = state;
    return true;
  }

  JoyInfo state;
  bool connected = true;
  int reads = 0;
};

}  // namespace tolvani::platform::fakes
