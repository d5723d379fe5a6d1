/*
 * After the guarded program's connection ends, hands the controls recorded on the server back
 * through giveBackLeftover. Until then it watches for keymap loads. The constructor selects
 * hierarchy events and XkbNewKeyboardNotify on each real keyboard. take() selects the keyboards
 * again on a hierarchy change and stores each load's server time in loads_. afterEnd waits for the
 * owner to go, drains pending events under a grab and then restores.
 */
#include "platform/linux/repeat_leftover.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace tolvani::platform {

namespace {

// How long the guardian waits for the server to notice that its program is gone.
constexpr auto kEndNoticed = std::chrono::seconds(1);

}  // namespace

RepeatLeftover::RepeatLeftover(Display* display) : display_(display), master_(xtestMaster(display)) {
  // With no master, every method returns at once.
  if (master_ == 0) return;
  // False creates the atom when it does not exist yet.
  name_ = XInternAtom(display_, kRepeatRecordName, False);
  events_ = hearKeyboards(display_);
  watchKeyboards();
  XFlush(display_);
}

void RepeatLeftover::watchKeyboards() {
  for (const int device : realKeyboards(display_, master_))
    XkbSelectEventDetails(display_, static_cast<unsigned>(device), XkbNewKeyboardNotify,
                          XkbAllNewKeyboardEventsMask, XkbAllNewKeyboardEventsMask);
}

void RepeatLeftover::take(XEvent& event) {
  if (master_ == 0) return;
  if (events_.isHierarchy(event)) {
    watchKeyboards();
    XFlush(display_);
  } else if (events_.isXkb(event)) {
    const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
    // A later load overwrites the earlier one, so the map holds the last load per device.
    if (xkb.any.xkb_type == XkbNewKeyboardNotify) loads_[xkb.new_kbd.device] = xkb.new_kbd.time;
  }
}

void RepeatLeftover::afterEnd(XWindow owner) {
  if (master_ == 0) return;
  const auto end = std::chrono::steady_clock::now() + kEndNoticed;
  // Polls every 5 ms for up to a second; an owner of None skips the wait. If the owner is still
  // there at the deadline, giveBackLeftover returns without change.
  while (owner != None && XGetSelectionOwner(display_, name_) == owner &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Every load until now counts: the round trip brings the notices the server sent before.
  XGrabServer(display_);
  // The grab comes before the sync, so no load can fall between the drained events and the
  // restore.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    take(event);
  }
  giveBackLeftover(display_, name_, master_, loads_);
  XUngrabServer(display_);
  XSync(display_, False);
}

}  // namespace tolvani::platform
