#include "engine/pressed_keys.h"

#include "engine/key_events.h"

namespace tolvani::engine {

PressedKeys::PressedKeys(platform::Injector& injector) : injector_(injector) {}

void PressedKeys::druecken(std::int32_t key) {
  if (halter_[key]++ == 0) TasteSenden(injector_, key, false);
}

void PressedKeys::loslassen(std::int32_t key) {
  const auto it = halter_.find(key);
  if (it == halter_.end()) return;
  if (--it->second > 0) return;
  halter_.erase(it);
  TasteSenden(injector_, key, true);
}

void PressedKeys::alleLoslassen() {
  for (const auto& [key, anzahl] : halter_) TasteSenden(injector_, key, true);
  halter_.clear();
  injector_.settle();
}

}  // namespace tolvani::engine
