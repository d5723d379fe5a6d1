/*
 * Counts the holders of each mouse button and sends the button's down event at the first holder
 * and its up event at the last; each press of a wheel option sends one event with the wheel
 * amount.
 */
#include "engine/held_mouse_buttons.h"

#include "store/mouse_options.h"

namespace tolvani::engine {

using store::isMouseButton;
using store::kMouseOptions;

bool HeldMouseButtons::press(std::int32_t option, std::int32_t wheel) {
  const store::MouseOption* o = store::mouseOption(option);
  if (o == nullptr) return false;
  if (!isMouseButton(option)) {
    // Wheel turns keep no count, so a later release of a wheel option does nothing.
    injector_.mouse({o->down, 0, 0, store::wheelAmount(*o, wheel)});
    return true;
  }
  if (holders_[static_cast<std::size_t>(option)]++ == 0) injector_.mouse({o->down, 0, 0, 0});
  return true;
}

void HeldMouseButtons::release(std::int32_t option) {
  if (!isMouseButton(option)) return;
  int& holder = holders_[static_cast<std::size_t>(option)];
  if (holder == 0) return;
  if (--holder == 0) injector_.mouse({kMouseOptions[static_cast<std::size_t>(option)].up, 0, 0, 0});
}

void HeldMouseButtons::releaseAll() {
  for (std::size_t k = 0; k < holders_.size(); ++k) {
    if (holders_[k] > 0) injector_.mouse({kMouseOptions[k].up, 0, 0, 0});
    holders_[k] = 0;
  }
  injector_.settle();
}

}  // namespace tolvani::engine
