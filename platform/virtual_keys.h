#pragma once
// The one table of the keys a user can assign, by Windows virtual-key code:
// the German name shown to the user (and stored in tblKeyCode of a fresh
// database), the X keysym that injection types, and the set-1 scan code that
// travels with every key event. Key codes stay virtual-key codes everywhere
// they are stored or shown.

#include <cstdint>
#include <span>

namespace tolvani::platform {

struct VirtualKey {
  std::uint16_t vk;
  const char* name;      // as the user sees it, e.g. "A", "Eingabe", "Bild auf"
  std::uint32_t keysym;  // X11 keysym
  std::uint16_t scan;    // set-1 scan code (without the E0 prefix)
};

std::span<const VirtualKey> virtualKeys();
// nullptr when the code is not in the table.
const VirtualKey* findVirtualKey(std::uint16_t vk);

}  // namespace tolvani::platform
