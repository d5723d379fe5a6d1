/*
 * Counts the holders of each key in a map and sends a key event only at the count's edges: down
 * going from 0 to 1, up going from 1 to 0.
 */
#include "engine/pressed_keys.h"

#include "engine/key_events.h"

namespace tolvani::engine {

PressedKeys::PressedKeys(platform::Injector& injector) : injector_(injector) {}

void PressedKeys::press(std::int32_t key) {
  // operator[] creates the entry at 0 for a key's first holder, so the post-increment sees 0 and
  // sends the key-down.
  if (holders_[key]++ == 0) sendKey(injector_, key, false);
}

void PressedKeys::release(std::int32_t key) {
  const auto it = holders_.find(key);
  if (it == holders_.end()) return;
  if (--it->second > 0) return;
  holders_.erase(it);
  sendKey(injector_, key, true);
}

void PressedKeys::releaseAll() {
  // The map holds each key once, so each gets exactly one key-up.
  for (const auto& [key, count] : holders_) sendKey(injector_, key, true);
  holders_.clear();
  injector_.settle();
}

}  // namespace tolvani::engine
