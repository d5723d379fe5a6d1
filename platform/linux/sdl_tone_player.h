#pragma once
// Tones through an SDL audio queue: a beep puts its samples behind those still
// playing and returns at once, so the pad poll never waits for the sound.

#include <cstdint>

#include "platform/tone.h"

namespace tolvani::platform {

class SdlTonePlayer : public TonePlayer {
 public:
  // The tones go out as mono 16-bit samples at this rate.
  static constexpr int kSampleRate = 44100;

  SdlTonePlayer() = default;
  ~SdlTonePlayer() override;
  SdlTonePlayer(const SdlTonePlayer&) = delete;
  SdlTonePlayer& operator=(const SdlTonePlayer&) = delete;

  // The first tone starts SDL's audio and opens the default sound device; when
  // that fails the player stays silent. A tone asked for while more than a
  // second is still queued is dropped, so the sound never lags far behind the pad.
  void beep(int frequencyHz, int durationMs) override;

 private:
  bool deviceReady();

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while none is open
  bool audioStarted_ = false;
  bool tried_ = false;
};

}  // namespace tolvani::platform
