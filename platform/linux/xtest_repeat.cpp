#include "platform/linux/xtest_repeat.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/linux/key_repeat_control.h"

namespace tolvani::platform {

namespace {

bool isXTest(Display* display, int device, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  const bool yes = XIGetProperty(display, device, property, 0, 1, False, AnyPropertyType, &type,
                                 &format, &count, &rest, &data) == Success &&
                   format == 8 && count > 0 && data[0] != 0;
  if (data != nullptr) XFree(data);
  return yes;
}

struct Keyboards {
  int master = 0;
  int xtest = 0;
  std::vector<int> real;
};

// The master keyboard this connection's XTest key events reach (the one paired with the
// connection's pointer, the core pointer when it chose none) and its slaves; no XTest
// keyboard when the server lacks XInput 2.
Keyboards keyboards(Display* display) {
  Keyboards found;
  int opcode = 0;
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success)
    return found;
  const Atom property = XInternAtom(display, "XTEST Device", True);
  if (property == None) return found;
  int pointer = 0;
  XIGetClientPointer(display, None, &pointer);
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count && found.master == 0; ++i)
    if (devices[i].use == XIMasterPointer && (pointer == 0 || devices[i].deviceid == pointer))
      found.master = devices[i].attachment;
  for (int i = 0; i < count; ++i) {
    if (devices[i].use != XISlaveKeyboard || devices[i].attachment != found.master) continue;
    if (found.xtest == 0 && isXTest(display, devices[i].deviceid, property))
      found.xtest = devices[i].deviceid;
    else
      found.real.push_back(devices[i].deviceid);
  }
  XIFreeDeviceInfo(devices);
  return found;
}

}  // namespace

XTestRepeat::XTestRepeat(Display* display, Told told) : display_(display), told_(std::move(told)) {
  Keyboards found = keyboards(display_);
  int opcode = 0;
  int errorBase = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (found.xtest == 0 ||
      !XkbQueryExtension(display_, &opcode, &xkbEventBase_, &errorBase, &major, &minor))
    return;
  master_ = found.master;
  xtest_ = found.xtest;
  realKeyboards_ = std::move(found.real);
  constexpr unsigned long kRepeat = XkbRepeatKeysMask | XkbControlsEnabledMask;
  XkbSelectEventDetails(display_, static_cast<unsigned>(xtest_), XkbControlsNotify, kRepeat,
                        kRepeat);
}

void XTestRepeat::setInterval(int ms) {
  if (xtest_ == 0) return;
  const int before = interval_;
  interval_ = std::clamp(ms, 0, 0xFFFF);
  if (interval_ > 0) {
    if (before == 0) {
      desktop_ = read();
      told_(master_, desktop_);
    }
    setRun();
  } else if (before > 0) {
    setKeyRepeat(display_, master_, desktop_);
    XFlush(display_);
    told_(0, desktop_);
  }
}

void XTestRepeat::take(const XEvent& event) {
  if (xtest_ == 0 || interval_ == 0 || event.type != xkbEventBase_) return;
  const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
  if (xkb.any.xkb_type != XkbControlsNotify || xkb.ctrls.device != xtest_) return;
  const KeyRepeat now = read();
  const KeyRepeat own = run();
  // The notice of a request of ours.
  if (now == own) return;
  // Someone else, the desktop for every keyboard: what differs from the run's is its.
  if (now.delay != own.delay || now.interval != own.interval) {
    desktop_.delay = now.delay;
    desktop_.interval = now.interval;
  }
  if (!now.on) desktop_.on = false;
  told_(master_, desktop_);
  setRun();
}

// The master, and with it every slave, gets the run's repeat; the real keyboards get the
// desktop's back, so that their keys repeat as ever once the master takes theirs over.
void XTestRepeat::setRun() {
  setKeyRepeat(display_, master_, run());
  for (const int keyboard : realKeyboards_) setKeyRepeat(display_, keyboard, desktop_);
}

KeyRepeat XTestRepeat::read() const {
  KeyRepeat repeat;
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return repeat;
  keyboard->device_spec = static_cast<unsigned short>(xtest_);
  if (XkbGetControls(display_, XkbRepeatKeysMask | XkbControlsEnabledMask, keyboard) == Success) {
    repeat.on = (keyboard->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0;
    repeat.delay = keyboard->ctrls->repeat_delay;
    repeat.interval = keyboard->ctrls->repeat_interval;
  }
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  return repeat;
}

KeyRepeat XTestRepeat::run() const {
  const auto ms = static_cast<std::uint16_t>(interval_);
  return {true, ms, ms};
}

}  // namespace tolvani::platform
