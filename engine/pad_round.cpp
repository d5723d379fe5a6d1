#include "engine/pad_round.h"

namespace tolvani::engine {

bool PadRunde::read(platform::JoyInfo& out) {
  if (!offen_) return pad_.read(out);
  if (!gelesen_) {
    Lesung l;
    l.ok = pad_.read(l.joy);
    gelesen_ = l;
  }
  out = gelesen_->joy;
  return gelesen_->ok;
}

}  // namespace tolvani::engine
