#pragma once
// A picture of the whole screen as it is this moment, taken without any key
// press and without the clipboard, which belongs to the user.

#include "platform/image.h"

namespace tolvani::platform {

class ScreenGrabber {
 public:
  virtual ~ScreenGrabber() = default;
  // An empty image when the screen cannot be read.
  virtual Image grab() = 0;
};

}  // namespace tolvani::platform
