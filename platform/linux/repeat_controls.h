#pragma once
// The XKB controls that a keyboard's repeat of held keys depends on, read and written per
// keyboard device, and the rules by which whoever wrote over the master keyboard's controls
// tells its own values from the desktop's.
//
// How the X server repeats: keys reach the master keyboard through slave keyboards, the
// real ones and the XTest keyboard that XTest key events come from. The server repeats the
// key pressed last by the master's controls: RepeatKeys on, the delay and interval, and the
// key's bit in the per-key repeat map (off for modifiers), all read as the key goes down;
// a bit turned off stops the key's repeat at once. Controls written to the master reach
// every slave too (`xset r` writes them so), and a keymap load (setxkbmap, or a desktop on a
// keyboard plugged in) gives every slave a copy of the master's.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The X headers stay out: their macros (None, Success) break other headers.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace tolvani::platform {

struct RepeatControls {
  bool on = false;
  std::uint16_t delay = 0;
  std::uint16_t interval = 0;
  // Bit k of byte k / 8: keycode k repeats.
  std::array<std::uint8_t, 32> perKey{};
  bool operator==(const RepeatControls&) const = default;
};

// The controls of a keyboard device; none when it has none (it went).
std::optional<RepeatControls> readRepeat(Display* display, int device);
// Writes the parts in which controls differ from what the device holds now (now).
void writeRepeat(Display* display, int device, const RepeatControls& controls,
                 const RepeatControls& now);
// now with the parts that differ between from and to taken from to: what a keyboard holds
// after to was written over from on the master.
RepeatControls spread(const RepeatControls& now, const RepeatControls& from, const RepeatControls& to);

// The master keyboard that this connection's XTest key events reach; 0 where the server
// lacks XInput 2 or XKB.
int xtestMaster(Display* display);
// The real keyboards attached to master: enabled slave keyboards other than XTest's.
std::vector<int> realKeyboards(Display* display, int master);

// How the server tells of keyboards: its XKB events (controls changed, a keymap loaded), and
// the XInput hierarchy's changes (a keyboard joined or left).
struct KeyboardEvents {
  int xkbBase = -1;
  int xiOpcode = -1;
  bool isXkb(const XEvent& event) const;
  bool isHierarchy(const XEvent& event) const;
};
// The codes of display's connection, with the hierarchy's changes selected on the root.
KeyboardEvents hearKeyboards(Display* display);

// Each part of now: the one of before where now still holds what was written over it
// (written), now's own where someone changed it since.
RepeatControls merged(const RepeatControls& before, const RepeatControls& written,
                      const RepeatControls& now);
// A real keyboard's change from before to now, in the parts where it now holds what the
// master holds: the desktop wrote them to every keyboard, also where the master held them
// already (`xset r rate` to exactly what was written over the desktop's), so they are the
// desktop's.
void takeCommonChanges(RepeatControls& desktop, const RepeatControls& before,
                       const RepeatControls& now, const RepeatControls& master);

}  // namespace tolvani::platform
