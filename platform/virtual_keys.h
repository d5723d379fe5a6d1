#pragma once
// The one table of the keys a user can assign, by Windows virtual-key code:
// the German name shown to the user (and stored in tblKeyCode of a fresh
// database), the X keysym that injection types, and the set-1 scan code that
// travels with every key event. Key codes stay virtual-key codes everywhere
// they are stored or shown.

#include <cstdint>
#include <span>
#include <vector>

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

// The table read backwards, for key capture.
// The row whose keysym this is, the first in table order; a Shift, Control or
// Alt keysym of either side (AltGr and Meta count as Alt) gives the row of the
// generic code 16, 17 or 18. nullptr when the table lacks the keysym.
const VirtualKey* findVirtualKeyByKeysym(std::uint32_t keysym);
// The rows at a set-1 position, in table order: a key and a keypad key may
// share one, as "Ende" and "Num 1" do.
std::vector<const VirtualKey*> findVirtualKeysByScan(std::uint16_t scan);

}  // namespace tolvani::platform
