#include "platform/linux/keyboard_repeat.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace tolvani::platform {

namespace {

constexpr unsigned long kControls = XkbRepeatKeysMask | XkbControlsEnabledMask | XkbPerKeyRepeatMask;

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

void selectLoads(Display* display, int device) {
  XkbSelectEventDetails(display, static_cast<unsigned>(device), XkbNewKeyboardNotify,
                        XkbAllNewKeyboardEventsMask, XkbAllNewKeyboardEventsMask);
}

}  // namespace

KeyboardRepeat::KeyboardRepeat(Display* display) : display_(display), master_(xtestMaster(display)) {
  if (master_ == 0) return;
  ErrorFilter::add(display_);
  events_ = hearKeyboards(display_);
  name_ = XInternAtom(display_, kRepeatRecordName, False);
  XSetWindowAttributes attributes{};
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), -1, -1, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, 0, &attributes);
  selectLoads(display_, master_);
  XGrabServer(display_);
  giveBackLeftover(display_, name_, master_);
  masterNow_ = readRepeat(display_, master_).value_or(RepeatControls{});
  listKeyboards();
  hearChanges(true);
  XUngrabServer(display_);
  XFlush(display_);
}

KeyboardRepeat::~KeyboardRepeat() {
  if (master_ == 0) return;
  set({});
  XDestroyWindow(display_, window_);
  XSync(display_, False);
  ErrorFilter::remove(display_);
}

void KeyboardRepeat::hearChanges(bool on) {
  XkbSelectEventDetails(display_, static_cast<unsigned>(master_), XkbControlsNotify, kControls,
                        on ? kControls : 0);
  for (const auto& [device, keyboard] : keyboards_)
    XkbSelectEventDetails(display_, static_cast<unsigned>(device), XkbControlsNotify, kControls,
                          on ? kControls : 0);
}

// A keyboard that joined has its own controls; one that left is forgotten.
void KeyboardRepeat::listKeyboards() {
  std::map<int, Keyboard> found;
  for (const int device : realKeyboards(display_, master_)) {
    if (const auto known = keyboards_.find(device); known != keyboards_.end()) {
      found[device] = known->second;
      continue;
    }
    const std::optional<RepeatControls> now = readRepeat(display_, device);
    if (!now) continue;
    found[device] = {*now, *now};
    selectLoads(display_, device);
    XkbSelectEventDetails(display_, static_cast<unsigned>(device), XkbControlsNotify, kControls, kControls);
  }
  keyboards_ = std::move(found);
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
  if (master_ == 0) return;
  run_ = run;
  // A run that asks what the master holds already needs no round trip.
  if (news_.any() || forRun(holding_ ? desktop_ : masterNow_) != (holding_ ? written_ : masterNow_))
    update();
}

void KeyboardRepeat::refresh() {
  if (master_ != 0 && news_.any()) update();
}

void KeyboardRepeat::update() {
  XGrabServer(display_);
  // A round trip: every notice the server sent before the grab is in the queue now, and
  // nobody else's request is handled until the grab ends.
  const XWindow holder = XGetSelectionOwner(display_, name_);
  takeQueued();
  // Another holder took the controls over (any program may write the record's name, though
  // only one Tolvani runs per display), and gives the desktop's back.
  if (holding_ && holder != window_) {
    holding_ = false;
    kept_.reset();
  }
  learn();
  if (!holding_ && forRun(masterNow_) != masterNow_) {
    desktop_ = masterNow_;
    // Another holder has the controls: the desktop's are in its record.
    if (holder != None && holder != window_)
      if (const std::optional<RepeatRecord> other = readRecord(display_, name_))
        desktop_ = merged(other->desktop, other->written, masterNow_);
    written_ = masterNow_;
    holding_ = true;
    XSetSelectionOwner(display_, name_, window_, CurrentTime);
  }
  if (holding_) {
    const RepeatControls target = forRun(desktop_);
    if (target == desktop_) {
      writeAll(target);
      XDeleteProperty(display_, DefaultRootWindow(display_), name_);
      XSetSelectionOwner(display_, name_, None, CurrentTime);
      holding_ = false;
      kept_.reset();
    } else {
      written_ = target;
      // The record comes first, so that nothing is written over the desktop's without it.
      if (const RepeatRecord now = record(); now != kept_) {
        writeRecord(display_, name_, now);
        kept_ = now;
      }
      writeAll(target);
    }
  }
  XUngrabServer(display_);
  XFlush(display_);
}

void KeyboardRepeat::takeQueued() {
  const auto ours = [](Display*, XEvent* event, XPointer self) -> Bool {
    const auto* repeat = reinterpret_cast<const KeyboardRepeat*>(self);
    return repeat->events_.isXkb(*event) || repeat->events_.isHierarchy(*event) ||
           (event->type == SelectionClear && event->xselectionclear.window == repeat->window_);
  };
  XEvent event;
  while (XCheckIfEvent(display_, &event, ours, reinterpret_cast<XPointer>(this)) == True) take(event);
}

void KeyboardRepeat::take(XEvent& event) {
  if (master_ == 0) return;
  if (event.type == SelectionClear && event.xselectionclear.window == window_) {
    news_.lost = true;
  } else if (events_.isHierarchy(event)) {
    news_.keyboards = true;
  } else if (events_.isXkb(event)) {
    const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
    const int device = xkb.any.device;
    if (xkb.any.xkb_type != XkbControlsNotify && xkb.any.xkb_type != XkbNewKeyboardNotify) return;
    if (device == master_)
      news_.master = true;
    else if (xkb.any.xkb_type == XkbNewKeyboardNotify)
      news_.loads[device] = xkb.new_kbd.time;
    else
      news_.changed.insert(device);
  }
}

// Where the master no longer holds what was written, the desktop changed it. A real
// keyboard changed by someone else has its own controls now, and where it now holds what the
// master holds, the desktop wrote that to every keyboard. A keymap load gave a keyboard a
// copy of the master's, which is not its own while the master holds what the run wrote.
void KeyboardRepeat::learn() {
  if (news_.keyboards) listKeyboards();
  if (news_.master)
    if (const std::optional<RepeatControls> now = readRepeat(display_, master_)) {
      if (holding_) desktop_ = merged(desktop_, written_, *now);
      masterNow_ = *now;
    }
  std::set<int> devices = news_.changed;
  for (const auto& [device, time] : news_.loads) devices.insert(device);
  for (const int device : devices) {
    const auto keyboard = keyboards_.find(device);
    if (keyboard == keyboards_.end()) continue;
    const std::optional<RepeatControls> now = readRepeat(display_, device);
    if (!now) continue;
    Keyboard& k = keyboard->second;
    if (const auto load = news_.loads.find(device); load != news_.loads.end()) {
      k.own = holding_ ? merged(k.own, written_, *now) : *now;
      k.loaded = load->second;
    } else {
      if (holding_) takeCommonChanges(desktop_, k.now, *now, masterNow_);
      k.own = *now;
    }
    k.now = *now;
  }
  news_ = {};
}

void KeyboardRepeat::writeAll(const RepeatControls& target) {
  const bool keyboardsRight = std::all_of(keyboards_.begin(), keyboards_.end(), [&](const auto& k) {
    return spread(k.second.now, masterNow_, target) == k.second.own;
  });
  if (target == masterNow_ && keyboardsRight) return;
  hearChanges(false);
  writeRepeat(display_, master_, target, masterNow_);
  for (auto& [device, keyboard] : keyboards_) {
    writeRepeat(display_, device, keyboard.own, spread(keyboard.now, masterNow_, target));
    keyboard.now = keyboard.own;
  }
  masterNow_ = target;
  hearChanges(true);
}

RepeatRecord KeyboardRepeat::record() const {
  RepeatRecord out{desktop_, written_, {}};
  for (const auto& [device, keyboard] : keyboards_) out.keyboards.push_back({device, keyboard.loaded, keyboard.own});
  return out;
}

}  // namespace tolvani::platform
