/*
 * Reads and writes the XKB repeat controls of single keyboard devices, finds the master keyboard
 * that XTest reaches and its real slave keyboards, and combines control sets. readRepeat and
 * writeRepeat talk to the server. spread, merged and takeCommonChanges are pure functions over
 * RepeatControls that choose, part by part, whose value wins. The parts are the on flag, delay and
 * interval taken as one pair, and each bit of the per-key map. hearKeyboards selects hierarchy
 * events on the root and returns the codes that KeyboardEvents tests events against.
 */
#include "platform/linux/repeat_controls.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>

namespace tolvani::platform {

namespace {

// RepeatKeys carries delay and interval, ControlsEnabled the on flag, and PerKeyRepeat the map.
constexpr unsigned long kControls = XkbRepeatKeysMask | XkbControlsEnabledMask | XkbPerKeyRepeatMask;

// True only when the property reads back as 8-bit data whose first byte is nonzero. A failed read
// or any other format counts as not XTest.
bool isXTest(Display* display, int device, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  const bool yes = XIGetProperty(display, device, property, 0, 1, False, AnyPropertyType, &type,
                                 &format, &count, &rest, &data) == Success &&
                   format == 8 && count > 0 && data[0] != 0;
  // Freed whether or not the checks passed, since the call can hand back data of the wrong format.
  if (data != nullptr) XFree(data);
  return yes;
}

}  // namespace

std::optional<RepeatControls> readRepeat(Display* display, int device) {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return std::nullopt;
  // device_spec picks the device that XkbGetControls reads. A device that went makes the call fail
  // and gives none.
  keyboard->device_spec = static_cast<unsigned short>(device);
  std::optional<RepeatControls> out;
  if (XkbGetControls(display, kControls, keyboard) == Success) {
    out.emplace();
    out->on = (keyboard->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0;
    out->delay = keyboard->ctrls->repeat_delay;
    out->interval = keyboard->ctrls->repeat_interval;
    std::copy_n(keyboard->ctrls->per_key_repeat, out->perKey.size(), out->perKey.begin());
  }
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  return out;
}

// A per-key map written to a keyboard ends the repeat of its repeating key where the map
// turns that key's bit off; RepeatKeys turned off does not.
void writeRepeat(Display* display, int device, const RepeatControls& controls,
                 const RepeatControls& now) {
  // Only groups that differ are sent. If only the map differs, parts is PerKeyRepeatMask and the
  // delay and interval filled in below are not applied.
  unsigned long parts = 0;
  if (controls.delay != now.delay || controls.interval != now.interval) parts |= XkbRepeatKeysMask;
  if (controls.perKey != now.perKey) parts |= XkbPerKeyRepeatMask;
  if (parts != 0) {
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard == nullptr) return;
    // XkbAllocControls gives the description its ctrls block, which the lines below write into.
    if (XkbAllocControls(keyboard, XkbAllControlsMask) == Success) {
      keyboard->device_spec = static_cast<unsigned short>(device);
      // The server refuses a delay or interval of 0; none was ever read or asked for.
      keyboard->ctrls->repeat_delay = std::max<std::uint16_t>(controls.delay, 1);
      keyboard->ctrls->repeat_interval = std::max<std::uint16_t>(controls.interval, 1);
      std::copy(controls.perKey.begin(), controls.perKey.end(), keyboard->ctrls->per_key_repeat);
      XkbSetControls(display, parts, keyboard);
    }
    XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  }
  // The on flag lives in the enabled controls, so it is changed through its own request and not
  // through parts.
  if (controls.on != now.on)
    XkbChangeEnabledControls(display, static_cast<unsigned>(device), XkbRepeatKeysMask,
                             controls.on ? XkbRepeatKeysMask : 0);
}

// Example: from.delay 660, to.delay 250, now.delay 500 gives out.delay 250. A part equal in from
// and to keeps now's value.
RepeatControls spread(const RepeatControls& now, const RepeatControls& from, const RepeatControls& to) {
  RepeatControls out = now;
  if (to.on != from.on) out.on = to.on;
  if (to.delay != from.delay || to.interval != from.interval) {
    out.delay = to.delay;
    out.interval = to.interval;
  }
  // The map is replaced whole when any bit differs. This is unlike merged, which goes bit by bit.
  if (to.perKey != from.perKey) out.perKey = to.perKey;
  return out;
}

int xtestMaster(Display* display) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 0;
  int xkbMajor = XkbMajorVersion;
  int xkbMinor = XkbMinorVersion;
  // A failure of XInput, version 2.0 or XKB gives 0. The opcode, event and error codes are only
  // overwritten here.
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success ||
      !XkbQueryExtension(display, &opcode, &event, &error, &xkbMajor, &xkbMinor))
    return 0;
  // The master keyboard paired with the connection's pointer, which XTest's keys reach.
  int pointer = 0;
  // If the client pointer cannot be read, pointer stays 0 and the first master pointer is taken.
  XIGetClientPointer(display, None, &pointer);
  int count = 0;
  int master = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllMasterDevices, &count);
  for (int i = 0; i < count && master == 0; ++i)
    if (devices[i].use == XIMasterPointer && (pointer == 0 || devices[i].deviceid == pointer))
      master = devices[i].attachment;
  XIFreeDeviceInfo(devices);
  return master;
}

// Every XKB event has the base type, and its kind is in xkb_type.
bool KeyboardEvents::isXkb(const XEvent& event) const { return event.type == xkbBase; }

bool KeyboardEvents::isHierarchy(const XEvent& event) const {
  return event.type == GenericEvent && event.xcookie.extension == xiOpcode &&
         event.xcookie.evtype == XI_HierarchyChanged;
}

KeyboardEvents hearKeyboards(Display* display) {
  KeyboardEvents out;
  int opcode = 0;
  int error = 0;
  int event = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  XkbQueryExtension(display, &opcode, &out.xkbBase, &error, &major, &minor);
  XQueryExtension(display, "XInputExtension", &out.xiOpcode, &event, &error);
  // Only HierarchyChanged is set. It is selected for all devices on the root, so any device
  // joining or leaving is reported.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_HierarchyChanged);
  XIEventMask mask{XIAllDevices, sizeof bits, bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  return out;
}

std::vector<int> realKeyboards(Display* display, int master) {
  // True makes this None when no device ever made the atom, and then no keyboard is excluded.
  const Atom xtest = XInternAtom(display, "XTEST Device", True);
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    if (devices[i].use == XISlaveKeyboard && devices[i].attachment == master && devices[i].enabled &&
        (xtest == None || !isXTest(display, devices[i].deviceid, xtest)))
      out.push_back(devices[i].deviceid);
  XIFreeDeviceInfo(devices);
  return out;
}

RepeatControls merged(const RepeatControls& before, const RepeatControls& written,
                      const RepeatControls& now) {
  RepeatControls out = now;
  if (now.on == written.on) out.on = before.on;
  // Delay and interval count as one part: if either moved away from written, both of now's are
  // kept.
  if (now.delay == written.delay && now.interval == written.interval) {
    out.delay = before.delay;
    out.interval = before.interval;
  }
  for (std::size_t i = 0; i < out.perKey.size(); ++i) {
    // Bits where now still equals written take before's bit, the others keep now's. Example:
    // before 1010, written 0110, now 0111 gives same ending 1110, so out is 1010 | 0001 = 1011.
    const auto same = static_cast<std::uint8_t>(~(now.perKey[i] ^ written.perKey[i]));
    out.perKey[i] = static_cast<std::uint8_t>((before.perKey[i] & same) | (now.perKey[i] & ~same));
  }
  return out;
}

void takeCommonChanges(RepeatControls& desktop, const RepeatControls& before,
                       const RepeatControls& now, const RepeatControls& master) {
  // A part is taken only when it changed since before and now equals master.
  if (now.on != before.on && now.on == master.on) desktop.on = master.on;
  if ((now.delay != before.delay || now.interval != before.interval) && now.delay == master.delay &&
      now.interval == master.interval) {
    desktop.delay = master.delay;
    desktop.interval = master.interval;
  }
  for (std::size_t i = 0; i < desktop.perKey.size(); ++i) {
    // taken marks bits that changed and now match master. Example: before 0001, now 0011, master
    // 0010 gives taken 0010, so desktop's bit 1 becomes master's 1.
    const auto taken = static_cast<std::uint8_t>((now.perKey[i] ^ before.perKey[i]) &
                                                 ~(now.perKey[i] ^ master.perKey[i]));
    desktop.perKey[i] = static_cast<std::uint8_t>((desktop.perKey[i] & ~taken) | (master.perKey[i] & taken));
  }
}

}  // namespace tolvani::platform
