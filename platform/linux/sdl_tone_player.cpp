#include "platform/linux/sdl_tone_player.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "platform/linux/sdl_subsystem.h"

namespace tolvani::platform {

namespace {

constexpr int kMostQueuedMs = 1000;
constexpr double kAmplitude = 0.3 * 32767;
// A tone fades in and out over this time, so that it starts and stops without a click.
constexpr double kRampMs = 5;

std::size_t samplesFor(int ms) {
  return static_cast<std::size_t>(ms) * SdlTonePlayer::kSampleRate / 1000;
}

std::vector<Sint16> sine(int frequencyHz, int durationMs) {
  const std::size_t count = samplesFor(durationMs);
  const double ramp =
      std::min(kRampMs * SdlTonePlayer::kSampleRate / 1000, static_cast<double>(count) / 2);
  const double step = 2 * std::numbers::pi * frequencyHz / SdlTonePlayer::kSampleRate;
  std::vector<Sint16> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double envelope =
        std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(count - i) / ramp});
    samples[i] = static_cast<Sint16>(
        std::lround(kAmplitude * envelope * std::sin(step * static_cast<double>(i))));
  }
  return samples;
}

}  // namespace

SdlTonePlayer::~SdlTonePlayer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opened at the first tone, not at start-up: a program that never beeps holds no sound device.
bool SdlTonePlayer::deviceReady() {
  if (tried_) return device_ != 0;
  tried_ = true;
  audioStarted_ = startSdlSubsystem(SDL_INIT_AUDIO);
  if (!audioStarted_) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  // Without allowed changes SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  return device_ != 0;
}

void SdlTonePlayer::beep(int frequencyHz, int durationMs) {
  if (frequencyHz <= 0 || durationMs <= 0 || !deviceReady()) return;
  if (SDL_GetQueuedAudioSize(device_) > samplesFor(kMostQueuedMs) * sizeof(Sint16)) return;
  const std::vector<Sint16> samples = sine(frequencyHz, durationMs);
  if (SDL_QueueAudio(device_, samples.data(),
                     static_cast<Uint32>(samples.size() * sizeof(Sint16))) == 0)
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace tolvani::platform
