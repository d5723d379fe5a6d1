#pragma once
// The d-pad: its angle becomes press and release edges of the rows 12 up, 13 right,
// 14 down, 15 left.

#include <cstdint>

#include "engine/button_actions.h"

namespace tolvani::engine {

class DPad {
 public:
  explicit DPad(ButtonActions& buttons) : buttons_(buttons) {}

  // One tick with the pad's angle, pressing in the given layer.
  void Steuerkreuz(std::uint32_t angle, int layer);
  // Centred, nothing held (the stop).
  void beginAfresh();

  std::int32_t KreuzCode = -1;
  std::int16_t KreuzCodeVorher = -1;
  std::int32_t KreuzWinkelVorher = 65535;

 private:
  ButtonActions& buttons_;
};

}  // namespace tolvani::engine
