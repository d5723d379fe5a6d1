#pragma once
// One key event as the engine sends it: the virtual-key code with its scan code,
// and the extended flag of the keys that need it.

#include <cstdint>

#include "platform/injector.h"

namespace tolvani::engine {

void sendKey(platform::Injector& injector, std::int32_t key, bool up);

}  // namespace tolvani::engine
