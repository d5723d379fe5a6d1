#include "engine/held_mouse_buttons.h"

#include "store/mouse_options.h"

namespace tolvani::engine {

using store::istMausknopf;
using store::kMausOptionen;

bool HeldMouseButtons::Druecken(std::int32_t option, std::int32_t rad) {
  const store::MausOption* o = store::mausOption(option);
  if (o == nullptr) return false;
  if (!istMausknopf(option)) {
    injector_.mouse({o->runter, 0, 0, store::radMenge(*o, rad)});
    return true;
  }
  if (halter_[static_cast<std::size_t>(option)]++ == 0) injector_.mouse({o->runter, 0, 0, 0});
  return true;
}

void HeldMouseButtons::Loslassen(std::int32_t option) {
  if (!istMausknopf(option)) return;
  int& halter = halter_[static_cast<std::size_t>(option)];
  if (halter == 0) return;
  if (--halter == 0) injector_.mouse({kMausOptionen[static_cast<std::size_t>(option)].hoch, 0, 0, 0});
}

void HeldMouseButtons::AlleLoslassen() {
  for (std::size_t k = 0; k < halter_.size(); ++k) {
    if (halter_[k] > 0) injector_.mouse({kMausOptionen[k].hoch, 0, 0, 0});
    halter_[k] = 0;
  }
  injector_.settle();
}

}  // namespace tolvani::engine
