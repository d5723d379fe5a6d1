#include "engine/key_events.h"

#include "platform/virtual_keys.h"

namespace tolvani::engine {

void sendKey(platform::Injector& injector, std::int32_t key, bool up) {
  platform::KeyEvent event;
  event.vk = static_cast<std::uint16_t>(key);
  if (const auto* known = platform::findVirtualKey(event.vk)) event.scan = known->scan;
  event.up = up;
  // Page keys, arrows, Select, Print, Execute, Print Screen, Insert, Delete, Help.
  event.extended = key >= 33 && key <= 47;
  injector.key(event);
}

}  // namespace tolvani::engine
