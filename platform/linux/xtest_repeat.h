#pragma once
// The repeat of the keys that XTest holds. XTest key events reach the core keyboard, a
// master keyboard, through a slave keyboard of their own, the XTest keyboard, beside the
// real keyboards. The X server repeats held keys by the master's XKB repeat, as it does a
// real keyboard's: the key pressed last repeats, modifiers do not, and a client with
// detectable auto-repeat sees presses only. The master takes over a slave's repeat when
// the next key comes from another slave than the last one, and a repeat set on the master
// reaches every slave. So a run sets its repeat on the master, and with it the XTest
// keyboard, gives the real keyboards the desktop's back at once, and afterwards gives the
// desktop's back to all. A change of the desktop's repeat (xset r) reaches every keyboard:
// it is taken as the desktop's, and the run's is set again.

#include <functional>
#include <vector>

#include "platform/linux/held_input_log.h"

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace tolvani::platform {

class XTestRepeat {
 public:
  // What is to be given back: the master keyboard and the desktop's repeat while the
  // run's is set, device 0 once the desktop's is back. Told before the run's is set and
  // once the desktop's is on its way.
  using Told = std::function<void(int device, const KeyRepeat& desktop)>;

  // display: the injector's connection, whose events the injector hands to take().
  // Without an XTest keyboard (no XInput 2) nothing is ever set.
  XTestRepeat(Display* display, Told told);

  // Above 0: delay and interval of the run, in ms; 0: the desktop's.
  void setInterval(int ms);
  // One event of the connection: a change of the XTest keyboard's repeat by someone else.
  void take(const XEvent& event);

 private:
  void setRun();
  KeyRepeat read() const;
  KeyRepeat run() const;

  Display* display_;
  Told told_;
  int master_ = 0;
  int xtest_ = 0;
  std::vector<int> realKeyboards_;
  int xkbEventBase_ = -1;
  int interval_ = 0;
  KeyRepeat desktop_;
};

}  // namespace tolvani::platform
