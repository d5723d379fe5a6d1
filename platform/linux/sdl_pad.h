#pragma once
// Joystick 0 through SDL's joystick API, read on demand without an event loop.
// A pad whose device node can be watched is read only when that node has news:
// at rest a read costs one look at the node instead of SDL's update and its
// checks for pads plugged in or out.

#include <memory>

#include "platform/linux/device_watch.h"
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
  // back at index 0 is opened again. While no pad is open every read asks SDL,
  // so a pad plugged in is found at the next read.
  bool read(JoyInfo& out) override;

 private:
  bool attach();

  SDL_Joystick* pad_ = nullptr;
  // The open pad's device node, where SDL names one; the record of its last read.
  std::unique_ptr<DeviceWatch> watch_;
  JoyInfo last_;
  // The device that failed to open last, not tried again while it stays first.
  int failedInstance_ = -1;
};

}  // namespace tolvani::platform
