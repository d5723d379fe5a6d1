#pragma once
// The repeat of the keys a run holds through XTest, and nothing beside them.
//
// The X server repeats by the master keyboard's controls (repeat_controls.h). So a run sets
// the master's controls, and thus the XTest keyboard's, only while it holds a key: the run's
// delay and interval while it holds a key that is to repeat, the bit of each key it holds
// that is not to repeat off, and the desktop's for all else. Every real keyboard gets its
// own controls back in the same breath, whenever it joined, also after a keymap load gave it
// a copy of the run's. While it holds the master's controls, a record on the server says
// what the desktop's and the keyboards' own are (repeat_record.h), so that whoever comes next
// (the guardian, the next start) gives them back.
//
// The desktop may change the controls at any moment (xset r rate, r on/off, -r KEY, a
// settings dialog, a keymap load). Each change of the master's controls is therefore made
// under a server grab, after a round trip that brings in every notice the server sent
// before: a change the desktop made is learned before anything is written over it, and none
// can come in between. Such a change is the desktop's from then on, kept during the run and
// given back after it.

#include <bitset>
#include <map>
#include <optional>
#include <set>

#include "platform/linux/repeat_record.h"

typedef union _XEvent XEvent;

namespace tolvani::platform {

// What a run asks: the keycodes it holds that must not repeat, and the interval of the
// key to repeat that it pressed last (0 while it holds none that is to repeat).
struct RunRepeat {
  std::bitset<256> still;
  int intervalMs = 0;
  bool operator==(const RunRepeat&) const = default;
};

class KeyboardRepeat {
 public:
  // display: a connection of the caller's, whose events it hands to take(). Gives back what
  // a program that held the controls left when it ended without doing so. Without XInput 2
  // and XKB on the server it does nothing at all.
  explicit KeyboardRepeat(Display* display);
  // Gives the desktop's controls back if it holds them.
  ~KeyboardRepeat();
  KeyboardRepeat(const KeyboardRepeat&) = delete;
  KeyboardRepeat& operator=(const KeyboardRepeat&) = delete;

  // The window whose selection marks that this connection holds the master's controls.
  XWindow owner() const { return window_; }

  // Sets the master's controls for what the run holds now; the desktop's once it holds
  // nothing that needs other controls. Flushes.
  void set(const RunRepeat& run);
  // One event of the connection: a change of the controls made elsewhere, a keymap load, a
  // keyboard joining, another holder taking the controls over. refresh() acts on them.
  void take(XEvent& event);
  void refresh();

 private:
  struct Keyboard {
    // What the server holds, and what the keyboard's own controls are.
    RepeatControls now;
    RepeatControls own;
    // The time of the last keymap load whose copy of the master's was put right.
    unsigned long loaded = 0;
  };
  // What take() heard of, for the next update.
  struct News {
    bool master = false;
    bool keyboards = false;
    std::set<int> changed;
    std::map<int, unsigned long> loads;
    bool lost = false;
    bool any() const { return master || keyboards || !changed.empty() || !loads.empty() || lost; }
  };

  // Under a server grab: learns what changed elsewhere, then writes what the run asks.
  void update();
  // Takes in the events of this connection's queue that are its own, leaving all others.
  void takeQueued();
  void learn();
  void listKeyboards();
  RepeatControls forRun(const RepeatControls& desktop) const;
  // Writes target over the master and gives each real keyboard its own back.
  void writeAll(const RepeatControls& target);
  // Notices of changes of the controls on or off: this connection's own writes bring none.
  void hearChanges(bool on);
  RepeatRecord record() const;

  Display* display_;
  int master_ = 0;
  XWindow window_ = 0;
  XAtom name_ = 0;
  KeyboardEvents events_;
  // What the server holds, kept up to date by its notices, so that a key going down asks
  // the server nothing but the one round trip of a change.
  RepeatControls masterNow_;
  std::map<int, Keyboard> keyboards_;
  News news_;
  // Holding the master's controls: the desktop's, and what was written over them.
  bool holding_ = false;
  RepeatControls desktop_;
  RepeatControls written_;
  RunRepeat run_;
  // The record on the server, as written last.
  std::optional<RepeatRecord> kept_;
};

}  // namespace tolvani::platform
