#pragma once
// Joystick 0, read once per wake-up of the run: within one wake-up (a tick, a
// sampling run) every read returns the record of its first read, since the reads
// lie microseconds apart and the pad would report the same; outside a wake-up
// every read asks the pad.

#include <optional>

#include "platform/pad.h"

namespace tolvani::engine {

class PadRound : public platform::PadReader {
 public:
  explicit PadRound(platform::PadReader& pad) : pad_(pad) {}

  bool read(platform::JoyInfo& out) override;

  // One wake-up, from construction to destruction; a wake-up inside another is part of it.
  class Wakeup {
   public:
    explicit Wakeup(PadRound& pad) : pad_(pad), outer_(!pad.open_) { pad_.open_ = true; }
    ~Wakeup() {
      if (!outer_) return;
      pad_.open_ = false;
      pad_.read_.reset();
    }
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

   private:
    PadRound& pad_;
    bool outer_;
  };

 private:
  struct Reading {
    bool ok;
    platform::JoyInfo joy;
  };
  platform::PadReader& pad_;
  bool open_ = false;
  std::optional<Reading> read_;
};

}  // namespace tolvani::engine
