#pragma once
// What a program keeps on the X server while it holds the master keyboard's repeat controls
// (KeyboardRepeat): the desktop's controls, what it wrote over them, and each real
// keyboard's own controls with the time of the last keymap load whose copy of the master's it
// put right. It lies in a property of the root window, and the holder's window owns a
// selection of the same name, which the server gives up when the holder's connection goes.
// Whoever comes after a holder that ended without giving them back (its guardian, the next
// start) gives the desktop's back from it, never taking what the holder wrote for anyone's.

#include <map>
#include <optional>
#include <vector>

#include "platform/linux/repeat_controls.h"

namespace tolvani::platform {

// An X window's id, and an atom.
using XWindow = unsigned long;
using XAtom = unsigned long;

struct RepeatRecord {
  struct Keyboard {
    int device = 0;
    // The server's time of that load; 0 for none.
    unsigned long loaded = 0;
    RepeatControls own;
    bool operator==(const Keyboard&) const = default;
  };
  RepeatControls desktop;
  RepeatControls written;
  std::vector<Keyboard> keyboards;
  bool operator==(const RepeatRecord&) const = default;
};

// The name of the property and of the selection.
inline constexpr const char* kRepeatRecordName = "_TOLVANI_KEY_REPEAT";

std::optional<RepeatRecord> readRecord(Display* display, XAtom name);
void writeRecord(Display* display, XAtom name, const RepeatRecord& record);

// To be called under a server grab. Where nobody owns the selection and a record is left,
// gives the master the desktop's controls, and every real keyboard its own, and deletes the
// record. loads: the server's time of the last keymap load seen on each keyboard by someone
// who watched (the guardian); a keyboard loaded later than its record says holds the written
// controls as a copy of the master's, not as a change the desktop made.
void giveBackLeftover(Display* display, XAtom name, int master,
                      const std::map<int, unsigned long>& loads = {});

}  // namespace tolvani::platform
