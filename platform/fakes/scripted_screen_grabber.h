#pragma once
// A screen that shows whatever picture the test puts on it.

#include "platform/screen_grab.h"

namespace tolvani::platform::fakes {

class ScriptedScreenGrabber : public ScreenGrabber {
 public:
  Image grab() override {
    ++grabs;
    return screen;
  }

  // What every grab returns; left empty, grabs fail.
  Image screen;
  int grabs = 0;
};

}  // namespace tolvani::platform::fakes
