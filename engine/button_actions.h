#pragma once
// What a pad button or d-pad row does on its press and release, including
// timed presses on the button's own timer.

#include <array>
#include <cstdint>
#include <string>

namespace tolvani::engine {

class Engine;

class ButtonActions {
 public:
  explicit ButtonActions(Engine& engine);

  void PadTasteGedrueckt(const std::string& entry, int n);
  void PadTasteLosgelassen(const std::string& entry, int n);
  // Releases the held key of one source (stops its repeat, removes its item, key-up).
  void GehalteneTasteLoesen(int source, std::int32_t key);

  std::int16_t Ziffer = 0;
  std::int32_t DrueckMaske = 0;
  std::int32_t WiederholMaske = 0;
};

}  // namespace tolvani::engine
