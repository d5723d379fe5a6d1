/*
 * Replays a wake-up's first pad reading, failed ones too, until the wake-up ends.
 */
#include "engine/pad_round.h"

namespace tolvani::engine {

bool PadRound::read(platform::JoyInfo& out) {
  if (!open_) return pad_.read(out);
  if (!read_) {
    Reading l;
    l.ok = pad_.read(l.joy);
    read_ = l;
  }
  out = read_->joy;
  return read_->ok;
}

}  // namespace tolvani::engine
