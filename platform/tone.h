#pragma once
// Short tones that answer pad commands while the user looks at another program.

namespace tolvani::platform {

class TonePlayer {
 public:
  virtual ~TonePlayer() = default;
  // Plays a tone of frequencyHz for durationMs after the tones asked for before
  // and returns at once. Without a sound device nothing is heard and nothing fails.
  virtual void beep(int frequencyHz, int durationMs) = 0;
};

}  // namespace tolvani::platform
