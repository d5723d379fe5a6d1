#pragma once
// Joystick 0 through SDL's joystick API, read on demand without an event loop.

#include "platform/pad.h"

struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

namespace tolvani::platform {

class SdlPadReader : public PadReader {
 public:
  // Starts SDL's joystick subsystem (counted: it ends with the last reader).
  // Throws std::runtime_error when SDL cannot start it.
  SdlPadReader();
  ~SdlPadReader() override;
  SdlPadReader(const SdlPadReader&) = delete;
  SdlPadReader& operator=(const SdlPadReader&) = delete;

  // A pad that went away gives the neutral record and false; a pad that comes
  // back at index 0 is opened again.
  bool read(JoyInfo& out) override;

 private:
  bool attach();

  SDL_Joystick* pad_ = nullptr;
  // The device that failed to open last, not tried again while it stays first.
  int failedInstance_ = -1;
};

}  // namespace tolvani::platform
