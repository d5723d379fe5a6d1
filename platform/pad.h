#pragma once
// Joystick 0 as the engine sees it: one record per read.

#include <cstdint>

namespace tolvani::platform {

// The fields of the joystick record that the program uses. Axes are in
// joystick units 0..65535; the d-pad angle is in hundredths of a degree
// clockwise from up, 65535 when centred; bit n of dwButtons is button n.
struct JoyInfo {
  std::uint32_t dwXpos = 32767;
  std::uint32_t dwYpos = 32767;
  std::uint32_t dwZpos = 32767;
  std::uint32_t dwRpos = 32767;
  std::uint32_t dwUpos = 32767;
  std::uint32_t dwVpos = 32767;
  std::uint32_t dwButtons = 0;
  std::uint32_t dwPOV = 65535;

  // A pad at rest: no button, d-pad centred, every axis in its middle.
  static JoyInfo neutral() { return JoyInfo{}; }
  bool operator==(const JoyInfo&) const = default;
};

class PadReader {
 public:
  virtual ~PadReader() = default;
  // Reads joystick 0 into out. When no pad can be read, out becomes the
  // neutral record and the result is false.
  virtual bool read(JoyInfo& out) = 0;
};

}  // namespace tolvani::platform
