#include "platform/linux/keyboard_repeat.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tolvani::platform {

namespace {

constexpr unsigned long kControls = XkbRepeatKeysMask | XkbControlsEnabledMask | XkbPerKeyRepeatMask;
// The name of the property that keeps the controls and of the selection that marks their holder.
constexpr const char* kName = "_TOLVANI_KEY_REPEAT";
// on, delay, interval and the per-key map in 32-bit words.
constexpr std::size_t kWords = 3 + 8;
// How long the guardian waits for the server to notice that its program is gone.
constexpr auto kEndNoticed = std::chrono::seconds(1);

// Errors of requests on the connections of KeyboardRepeat (a keyboard removed under a
// request) are dropped, without a round trip to wait for them; every other connection's go
// on to the handler there was before.
class ErrorFilter {
 public:
  static void add(Display* display) {
    if (displays_.empty()) before_ = XSetErrorHandler(&ErrorFilter::handle);
    displays_.push_back(display);
  }
  static void remove(Display* display) {
    std::erase(displays_, display);
    if (displays_.empty()) XSetErrorHandler(before_);
  }

 private:
  static int handle(Display* display, XErrorEvent* error) {
    if (std::find(displays_.begin(), displays_.end(), display) != displays_.end() || before_ == nullptr)
      return 0;
    return before_(display, error);
  }
  static inline std::vector<Display*> displays_;
  static inline XErrorHandler before_ = nullptr;
};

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

void toWords(const RepeatControls& c, long* words) {
  words[0] = c.on ? 1 : 0;
  words[1] = c.delay;
  words[2] = c.interval;
  for (std::size_t i = 0; i < 8; ++i) {
    unsigned long word = 0;
    for (std::size_t b = 0; b < 4; ++b) word |= static_cast<unsigned long>(c.perKey[4 * i + b]) << (8 * b);
    words[3 + i] = static_cast<long>(word);
  }
}

RepeatControls fromWords(const long* words) {
  RepeatControls c;
  c.on = words[0] != 0;
  c.delay = static_cast<std::uint16_t>(words[1]);
  c.interval = static_cast<std::uint16_t>(words[2]);
  for (std::size_t i = 0; i < 8; ++i)
    for (std::size_t b = 0; b < 4; ++b)
      c.perKey[4 * i + b] = static_cast<std::uint8_t>(static_cast<unsigned long>(words[3 + i]) >> (8 * b));
  return c;
}

// Each part of the controls: the desktop's where the master still holds what was written
// over it, the master's own where someone changed it since.
RepeatControls merged(const RepeatControls& desktop, const RepeatControls& written,
                      const RepeatControls& master) {
  RepeatControls out = master;
  if (master.on == written.on) out.on = desktop.on;
  if (master.delay == written.delay && master.interval == written.interval) {
    out.delay = desktop.delay;
    out.interval = desktop.interval;
  }
  for (std::size_t i = 0; i < out.perKey.size(); ++i) {
    const auto same = static_cast<std::uint8_t>(~(master.perKey[i] ^ written.perKey[i]));
    out.perKey[i] = static_cast<std::uint8_t>((desktop.perKey[i] & same) | (master.perKey[i] & ~same));
  }
  return out;
}

// The parts in which a keyboard changed from before to now, to what the master holds as
// well: the desktop wrote them to every keyboard, also where the master held them already.
void takeCommonChanges(RepeatControls& desktop, const RepeatControls& before,
                       const RepeatControls& now, const RepeatControls& master) {
  if (now.on != before.on && now.on == master.on) desktop.on = master.on;
  if ((now.delay != before.delay || now.interval != before.interval) && now.delay == master.delay &&
      now.interval == master.interval) {
    desktop.delay = master.delay;
    desktop.interval = master.interval;
  }
  for (std::size_t i = 0; i < desktop.perKey.size(); ++i) {
    const auto taken = static_cast<std::uint8_t>((now.perKey[i] ^ before.perKey[i]) &
                                                 ~(now.perKey[i] ^ master.perKey[i]));
    desktop.perKey[i] = static_cast<std::uint8_t>((desktop.perKey[i] & ~taken) | (master.perKey[i] & taken));
  }
}

}  // namespace

KeyboardRepeat::KeyboardRepeat(Display* display) : display_(display) {
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 0;
  int xkbOpcode = 0;
  int xkbError = 0;
  int xkbMajor = XkbMajorVersion;
  int xkbMinor = XkbMinorVersion;
  if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) ||
      XIQueryVersion(display_, &major, &minor) != Success ||
      !XkbQueryExtension(display_, &xkbOpcode, &xkbEventBase_, &xkbError, &xkbMajor, &xkbMinor))
    return;
  // The master keyboard paired with the connection's pointer, which XTest's keys reach.
  int pointer = 0;
  XIGetClientPointer(display_, None, &pointer);
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllMasterDevices, &count);
  for (int i = 0; i < count && master_ == 0; ++i)
    if (devices[i].use == XIMasterPointer && (pointer == 0 || devices[i].deviceid == pointer))
      master_ = devices[i].attachment;
  XIFreeDeviceInfo(devices);
  if (master_ == 0) return;

  ErrorFilter::add(display_);
  atom_ = XInternAtom(display_, kName, False);
  XSetWindowAttributes attributes{};
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), -1, -1, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, 0, &attributes);
  XkbSelectEventDetails(display_, static_cast<unsigned>(master_), XkbControlsNotify, kControls, kControls);
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_HierarchyChanged);
  XIEventMask mask{XIAllDevices, sizeof bits, bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  // What another Tolvani keeps on the server shows as a change of the root's property.
  XWindowAttributes root{};
  XGetWindowAttributes(display_, DefaultRootWindow(display_), &root);
  XSelectInput(display_, DefaultRootWindow(display_), root.your_event_mask | PropertyChangeMask);
  giveBackLeftover();
  masterNow_ = read(master_);
  readKeyboards();
  othersKept_ = kept();
}

KeyboardRepeat::~KeyboardRepeat() {
  if (master_ == 0) return;
  release();
  XDestroyWindow(display_, window_);
  XSync(display_, False);
  ErrorFilter::remove(display_);
}

RepeatControls KeyboardRepeat::read(int device) const {
  RepeatControls out;
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return out;
  keyboard->device_spec = static_cast<unsigned short>(device);
  if (XkbGetControls(display_, kControls, keyboard) == Success) {
    out.on = (keyboard->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0;
    out.delay = keyboard->ctrls->repeat_delay;
    out.interval = keyboard->ctrls->repeat_interval;
    std::copy_n(keyboard->ctrls->per_key_repeat, out.perKey.size(), out.perKey.begin());
  }
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
  return out;
}

void KeyboardRepeat::write(int device, const RepeatControls& controls) {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr || XkbAllocControls(keyboard, XkbAllControlsMask) != Success) {
    if (keyboard != nullptr) XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
    return;
  }
  keyboard->device_spec = static_cast<unsigned short>(device);
  // The server refuses a delay or interval of 0; none was ever read or asked for.
  keyboard->ctrls->repeat_delay = std::max<std::uint16_t>(controls.delay, 1);
  keyboard->ctrls->repeat_interval = std::max<std::uint16_t>(controls.interval, 1);
  std::copy(controls.perKey.begin(), controls.perKey.end(), keyboard->ctrls->per_key_repeat);
  XkbSetControls(display_, XkbRepeatKeysMask | XkbPerKeyRepeatMask, keyboard);
  XkbChangeEnabledControls(display_, static_cast<unsigned>(device), XkbRepeatKeysMask,
                           controls.on ? XkbRepeatKeysMask : 0);
  XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
}

// The master's controls reach every keyboard attached to it: the real ones get their own
// back in the same batch of requests.
void KeyboardRepeat::writeMaster(const RepeatControls& controls) {
  const unsigned long first = NextRequest(display_);
  write(master_, controls);
  for (const auto& [device, own] : keyboards_) write(device, own);
  ownWrites_.emplace_back(first, NextRequest(display_) - 1);
  // A notice carries the serial of this connection's request the server handled last: one
  // that comes of someone else's change once the batch is done carries this one's.
  XNoOp(display_);
  masterNow_ = controls;
  XFlush(display_);
}

void KeyboardRepeat::readKeyboards() {
  const Atom xtest = XInternAtom(display_, "XTEST Device", True);
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  std::map<int, RepeatControls> found;
  for (int i = 0; i < count; ++i) {
    const int device = devices[i].deviceid;
    if (devices[i].use != XISlaveKeyboard || devices[i].attachment != master_ || !devices[i].enabled ||
        (xtest != None && isXTest(display_, device, xtest)))
      continue;
    if (!keyboards_.contains(device))
      XkbSelectEventDetails(display_, static_cast<unsigned>(device), XkbControlsNotify, kControls, kControls);
    found[device] = read(device);
  }
  XIFreeDeviceInfo(devices);
  keyboards_ = std::move(found);
}

std::optional<KeyboardRepeat::Kept> KeyboardRepeat::kept() const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::optional<Kept> out;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), atom_, 0, 2 * kWords, False,
                         XA_CARDINAL, &type, &format, &count, &rest, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 2 * kWords) {
    const auto* words = reinterpret_cast<const long*>(data);
    out = Kept{fromWords(words), fromWords(words + kWords)};
  }
  if (data != nullptr) XFree(data);
  return out;
}

void KeyboardRepeat::keep(const Kept& kept) {
  long words[2 * kWords];
  toWords(kept.desktop, words);
  toWords(kept.written, words + kWords);
  XChangeProperty(display_, DefaultRootWindow(display_), atom_, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(words), 2 * kWords);
}

RepeatControls KeyboardRepeat::forRun(const RepeatControls& desktop) const {
  RepeatControls out = desktop;
  for (std::size_t key = 0; key < run_.still.size(); ++key)
    if (run_.still[key]) out.perKey[key / 8] = static_cast<std::uint8_t>(out.perKey[key / 8] & ~(1U << (key % 8)));
  if (run_.intervalMs > 0) {
    out.on = true;
    out.delay = out.interval = static_cast<std::uint16_t>(std::clamp(run_.intervalMs, 1, 0xFFFF));
  }
  return out;
}

void KeyboardRepeat::set(const RunRepeat& run) {
  if (master_ == 0 || (run == run_ && (holding_ || run == RunRepeat{}))) return;
  run_ = run;
  apply();
}

void KeyboardRepeat::apply() {
  if (!holding_) {
    if (run_ == RunRepeat{}) return;
    // Another Tolvani may hold the controls, or one that ended may have left them: the
    // desktop's are then those kept on the server.
    desktop_ = othersKept_ ? merged(othersKept_->desktop, othersKept_->written, masterNow_) : masterNow_;
    written_ = masterNow_;
    if (forRun(desktop_) == masterNow_) return;
    XSetSelectionOwner(display_, atom_, window_, CurrentTime);
    holding_ = true;
  }
  const RepeatControls wanted = forRun(desktop_);
  if (wanted == desktop_) {
    release();
    return;
  }
  if (wanted == written_) return;
  keep({desktop_, wanted});
  writeMaster(wanted);
  written_ = wanted;
}

void KeyboardRepeat::release() {
  if (!holding_) return;
  holding_ = false;
  writeMaster(desktop_);
  XDeleteProperty(display_, DefaultRootWindow(display_), atom_);
  // What the server keeps was this program's own, and is gone now.
  othersKept_.reset();
  XSetSelectionOwner(display_, atom_, None, CurrentTime);
  XFlush(display_);
}

void KeyboardRepeat::giveBackLeftover() {
  if (XGetSelectionOwner(display_, atom_) != None) return;
  const std::optional<Kept> left = kept();
  if (!left) return;
  readKeyboards();
  writeMaster(merged(left->desktop, left->written, read(master_)));
  XDeleteProperty(display_, DefaultRootWindow(display_), atom_);
  othersKept_.reset();
  XFlush(display_);
}

void KeyboardRepeat::afterEnd(XWindow owner) {
  if (master_ == 0) return;
  const auto end = std::chrono::steady_clock::now() + kEndNoticed;
  while (owner != None && XGetSelectionOwner(display_, atom_) == owner &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  giveBackLeftover();
}

void KeyboardRepeat::take(XEvent& event) {
  if (master_ == 0) return;
  if (event.type == SelectionClear && event.xselectionclear.window == window_ &&
      event.xselectionclear.selection == atom_) {
    // Another Tolvani holds the controls now, and gives the desktop's back.
    holding_ = false;
    return;
  }
  if (event.type == PropertyNotify && event.xproperty.atom == atom_) {
    othersKept_ = kept();
    return;
  }
  if (event.type == GenericEvent && event.xcookie.extension == xiOpcode_ &&
      event.xcookie.evtype == XI_HierarchyChanged) {
    // A keyboard joined or left: whatever it holds now is its own.
    readKeyboards();
    return;
  }
  if (event.type != xkbEventBase_) return;
  const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
  if (xkb.any.xkb_type != XkbControlsNotify) return;
  const unsigned long serial = xkb.any.serial;
  std::erase_if(ownWrites_, [&](const auto& range) { return range.second < serial; });
  const bool own = std::any_of(ownWrites_.begin(), ownWrites_.end(), [&](const auto& range) {
    return range.first <= serial && serial <= range.second;
  });
  if (!own) changedElsewhere(xkb.ctrls.device);
}

// The desktop writes the master and every keyboard alike, so all are read afresh before
// anything is written back. Where the master differs from what the run wrote, it is the
// desktop's now; a real keyboard that changed has its own now, and where the desktop wrote
// what the master holds already (`xset r rate` to exactly the run's interval), that is the
// desktop's too.
void KeyboardRepeat::changedElsewhere(int device) {
  if (device != master_ && !keyboards_.contains(device)) return;
  const RepeatControls master = read(master_);
  const std::map<int, RepeatControls> before = keyboards_;
  readKeyboards();
  masterNow_ = master;
  if (!holding_) return;
  desktop_ = merged(desktop_, written_, master);
  for (const auto& [keyboard, now] : keyboards_)
    if (const auto it = before.find(keyboard); it != before.end() && it->second != now)
      takeCommonChanges(desktop_, it->second, now, master);
  written_ = master;
  keep({desktop_, written_});
  apply();
  XFlush(display_);
}

}  // namespace tolvani::platform
