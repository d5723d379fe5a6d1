// The timed press of one button or d-pad row: key down for the hold time, then,
// with a repeat pause, up for the pause and down again, while the button is down.

#include "engine/button_actions.h"
#include "store/key_mode.h"
#include "store/text_fields.h"

namespace tolvani::engine {

using namespace store;

void ButtonActions::PadTasteTakt(int n) {
  const std::int32_t b = std::int32_t{1} << n;
  const int id = timer_id::TimerTaste(n);
  const auto& r = TastenSpeicher[static_cast<std::size_t>(n)];
  const auto tick = [this, n] { PadTasteTakt(n); };
  if ((DrueckMaske & b) != 0) {
    // The hold time is over.
    heldKeys_.GehalteneTasteLoesen(n, number(r[Code]));
    timers_.KillTimer(id);
    DrueckMaske &= ~b;
    if (const std::int32_t pause = number(r[Wiederholzeit]); pause > 0) {
      WiederholMaske |= b;
      timers_.SetTimer(id, pause, tick);
    }
    return;
  }
  if ((WiederholMaske & b) != 0) {
    WiederholMaske &= ~b;
    timers_.KillTimer(id);
  }
  heldKeys_.hold(n, number(r[Code]));
  if (exactNumber(r[Option]) == kPressRelease) {
    DrueckMaske |= b;
    timers_.SetTimer(id, number(r[Zeit]), tick);
  }
}

}  // namespace tolvani::engine
