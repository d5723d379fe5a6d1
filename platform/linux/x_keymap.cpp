#include "platform/linux/x_keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tolvani::platform {

namespace {

// X keycodes of the evdev keymaps are the set-1 make code plus 8.
constexpr unsigned kEvdevOffset = 8;
// Eight levels are the widest key types the layouts use.
constexpr int kLevels = 8;

bool generic(const VirtualKey& key) { return key.vk >= 16 && key.vk <= 18; }

}  // namespace

XKeymap::XKeymap(Display* display) : display_(display) {}

XKeymap* XKeymap::ownConnection() {
  static Display* const display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  static XKeymap keymap(display);
  return &keymap;
}

void XKeymap::follow() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    take(event);
  }
}

void XKeymap::take(const XEvent& event) {
  if (event.type != MappingNotify) return;
  XMappingEvent mapping = event.xmapping;
  XRefreshKeyboardMapping(&mapping);
}

unsigned XKeymap::keycodeOf(std::uint32_t keysym, std::uint16_t scan) const {
  const unsigned keycode = XKeysymToKeycode(display_, keysym);
  if (keycode != 0) return keycode;
  // A keysym the map lacks still reaches the key at that position.
  int minKeycode = 0;
  int maxKeycode = 0;
  XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
  const unsigned byPosition = scan + kEvdevOffset;
  if (scan == 0 || byPosition < static_cast<unsigned>(minKeycode) ||
      byPosition > static_cast<unsigned>(maxKeycode))
    return 0;
  return byPosition;
}

const VirtualKey* XKeymap::virtualKeyOf(unsigned keycode, unsigned state) const {
  if (keycode < kEvdevOffset || keycode > 255) return nullptr;
  // A key with fewer groups than the event's has its symbols in the first.
  for (const unsigned g : {XkbGroupForCoreState(state), 0u}) {
    for (int level = 0; level < kLevels; ++level) {
      const KeySym sym =
          XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), static_cast<int>(g), level);
      // Keysyms are 29-bit values.
      const VirtualKey* key = findVirtualKeyByKeysym(static_cast<std::uint32_t>(sym));
      if (key == nullptr) continue;
      if (generic(*key) || keycodeOf(key->keysym, key->scan) == keycode) return key;
    }
    if (g == 0) break;
  }
  const auto scan = static_cast<std::uint16_t>(keycode - kEvdevOffset);
  for (const VirtualKey* key : findVirtualKeysByScan(scan))
    if (keycodeOf(key->keysym, key->scan) == keycode) return key;
  return nullptr;
}

}  // namespace tolvani::platform
