#pragma once
// Keeps every tone asked for, in order, instead of playing it.

#include <vector>

#include "platform/tone.h"

namespace tolvani::platform::fakes {

class RecordingTonePlayer : public TonePlayer {
 public:
  struct Tone {
    int frequencyHz;
    int durationMs;
    bool operator==(const Tone&) const = default;
  };

  void beep(int frequencyHz, int durationMs) override {
    tones.push_back({frequencyHz, durationMs});
  }

  std::vector<Tone> tones;
};

}  // namespace tolvani::platform::fakes
