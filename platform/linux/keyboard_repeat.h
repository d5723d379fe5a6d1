#pragma once
// The repeat of the keys a run holds through XTest, and nothing beside them.
//
// How the X server repeats: keys reach the master keyboard through slave keyboards, the
// real ones and the XTest keyboard that XTest key events come from. The server repeats the
// key pressed last by the master's XKB controls: RepeatKeys on, the delay and interval, and
// the key's bit in the per-key repeat map (off for modifiers). A client with detectable
// auto-repeat sees that repeat as presses only. Controls set on the master reach every slave
// too, and the master takes a slave's controls over whenever keys start coming from another
// slave. `xset r` sets the master and its slaves alike.
//
// So a run sets the master's controls, and thus the XTest keyboard's, only while it holds a
// key: the run's delay and interval while it holds a key that is to repeat, the bit of each
// key it holds that is not to repeat off, and the desktop's for all else. Every real keyboard
// gets its own controls back in the same breath, whenever it joined. The desktop's controls,
// what it wrote over them and whether its program still runs live on the X server while a
// run holds them (a root window property, and a selection its window owns, which the server
// gives up when the program's connection goes), so that whoever comes next (the guardian, the
// next start, another Tolvani) gives the desktop's back and never takes a run's for the
// desktop's. A change the desktop makes meanwhile (xset r rate, r on/off, -r KEY) is taken as
// it comes and kept.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The X headers stay out: their macros (None, Success) break other headers.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace tolvani::platform {

// An X window's id.
using XWindow = unsigned long;

// The XKB controls of one keyboard that its repeat of held keys depends on.
struct RepeatControls {
  bool on = false;
  std::uint16_t delay = 0;
  std::uint16_t interval = 0;
  // Bit k of byte k / 8: keycode k repeats.
  std::array<std::uint8_t, 32> perKey{};
  bool operator==(const RepeatControls&) const = default;
};

// What a run asks: the keycodes it holds that must not repeat, and the interval of the
// key to repeat that it pressed last (0 while it holds none that is to repeat).
struct RunRepeat {
  std::bitset<256> still;
  int intervalMs = 0;
  bool operator==(const RunRepeat&) const = default;
};

class KeyboardRepeat {
 public:
  // display: a connection of the caller's, whose events it hands to take(). Gives the
  // desktop's controls back where a program that held them ended without doing so.
  // Without XInput 2 and XKB on the server it does nothing at all.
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
  // One event of the connection: the desktop's changes, keyboards joining, another
  // Tolvani taking the controls over.
  void take(XEvent& event);

  // For the guardian: once the program whose window was owner has no connection any more,
  // gives the desktop's controls back if that program held them.
  void afterEnd(XWindow owner);

 private:
  // The desktop's controls as kept on the server while a run holds the master's, and
  // what the run wrote over them.
  struct Kept {
    RepeatControls desktop;
    RepeatControls written;
  };

  RepeatControls read(int device) const;
  void write(int device, const RepeatControls& controls);
  // Writes the master and gives each real keyboard its own back.
  void writeMaster(const RepeatControls& controls);
  // The real keyboards attached to the master now, read afresh.
  void readKeyboards();
  std::optional<Kept> kept() const;
  void keep(const Kept& kept);
  // What the run's wish makes of the desktop's controls.
  RepeatControls forRun(const RepeatControls& desktop) const;
  void apply();
  // Gives back what an ended holder left: the desktop's where the master still holds what
  // was written, the master's own where the desktop changed it since.
  void giveBackLeftover();
  void release();
  // A keyboard's controls changed by someone else: the desktop, or another Tolvani.
  void changedElsewhere(int device);

  Display* display_;
  XWindow window_ = 0;
  unsigned long atom_ = 0;
  int master_ = 0;
  int xkbEventBase_ = -1;
  int xiOpcode_ = -1;
  // What the server holds, kept up to date by its notices, so that a key going down asks
  // the server nothing: the master's controls, each real keyboard's own, and the controls
  // another Tolvani keeps on the server while it holds the master's.
  RepeatControls masterNow_;
  std::map<int, RepeatControls> keyboards_;
  std::optional<Kept> othersKept_;
  // Holding the master's controls: the desktop's, and what was written last.
  bool holding_ = false;
  RepeatControls desktop_;
  RepeatControls written_;
  RunRepeat run_;
  // The request serials of the writes of this connection not yet answered by their
  // notices: a notice among them is this connection's own.
  std::vector<std::pair<unsigned long, unsigned long>> ownWrites_;
};

}  // namespace tolvani::platform
