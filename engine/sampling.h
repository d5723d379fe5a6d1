#pragma once
// The raw axis read through the axis assignment, and the 1 ms sampling that
// runs the four de-jitter filters.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/pad.h"

namespace tolvani::engine {

class Engine;

class Sampling {
 public:
  explicit Sampling(Engine& engine);

  // Reads joystick 0 and rebuilds Achsen from Zuordnung.
  void AchsenLesen();
  // The position filed under a logical axis name by the last AchsenLesen.
  std::optional<std::int32_t> achse(const std::string& name) const;

  // Start the sampling when it is not running, then hand out the filtered position.
  void LinkerStickLesen(std::int32_t& x, std::int32_t& y);
  void RechterStickLesen(std::int32_t& x, std::int32_t& y);
  void AbtastungBeenden(bool flag);
  bool AbtastungAktiv() const { return AbtastungAktiv_ != 0; }

 private:
  Engine& e_;
  std::int16_t AbtastungAktiv_ = 0;
};

}  // namespace tolvani::engine
