#pragma once
// Joystick 0, read once per wake-up of the run: within one wake-up (a tick, a
// sampling run) every read returns the record of its first read, since the reads
// lie microseconds apart and the pad would report the same; outside a wake-up
// every read asks the pad.

#include <optional>

#include "platform/pad.h"

namespace tolvani::engine {

class PadRunde : public platform::PadReader {
 public:
  explicit PadRunde(platform::PadReader& pad) : pad_(pad) {}

  bool read(platform::JoyInfo& out) override;

  // One wake-up, from construction to destruction; a wake-up inside another is part of it.
  class Runde {
   public:
    explicit Runde(PadRunde& pad) : pad_(pad), aussen_(!pad.offen_) { pad_.offen_ = true; }
    ~Runde() {
      if (!aussen_) return;
      pad_.offen_ = false;
      pad_.gelesen_.reset();
    }
    Runde(const Runde&) = delete;
    Runde& operator=(const Runde&) = delete;

   private:
    PadRunde& pad_;
    bool aussen_;
  };

 private:
  struct Lesung {
    bool ok;
    platform::JoyInfo joy;
  };
  platform::PadReader& pad_;
  bool offen_ = false;
  std::optional<Lesung> gelesen_;
};

}  // namespace tolvani::engine
