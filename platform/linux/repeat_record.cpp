#include "platform/linux/repeat_record.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tolvani::platform {

namespace {

// on, delay, interval and the per-key map, in 32-bit words.
constexpr std::size_t kControlWords = 3 + 8;
// A keyboard: its device, the time of its load and its controls.
constexpr std::size_t kKeyboardWords = 2 + kControlWords;

void put(const RepeatControls& c, std::vector<long>& words) {
  words.push_back(c.on ? 1 : 0);
  words.push_back(c.delay);
  words.push_back(c.interval);
  for (std::size_t i = 0; i < 8; ++i) {
    unsigned long word = 0;
    for (std::size_t b = 0; b < 4; ++b) word |= static_cast<unsigned long>(c.perKey[4 * i + b]) << (8 * b);
    words.push_back(static_cast<long>(word));
  }
}

RepeatControls get(const long* words) {
  RepeatControls c;
  c.on = words[0] != 0;
  c.delay = static_cast<std::uint16_t>(words[1]);
  c.interval = static_cast<std::uint16_t>(words[2]);
  for (std::size_t i = 0; i < 8; ++i)
    for (std::size_t b = 0; b < 4; ++b)
      c.perKey[4 * i + b] = static_cast<std::uint8_t>(static_cast<unsigned long>(words[3 + i]) >> (8 * b));
  return c;
}

}  // namespace

std::optional<RepeatRecord> readRecord(Display* display, XAtom name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::optional<RepeatRecord> out;
  constexpr long kMostWords = 2 * kControlWords + 64 * kKeyboardWords;
  if (XGetWindowProperty(display, DefaultRootWindow(display), name, 0, kMostWords, False, XA_CARDINAL,
                         &type, &format, &count, &rest, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count >= 2 * kControlWords &&
      (count - 2 * kControlWords) % kKeyboardWords == 0) {
    const auto* words = reinterpret_cast<const long*>(data);
    out.emplace();
    out->desktop = get(words);
    out->written = get(words + kControlWords);
    for (std::size_t at = 2 * kControlWords; at < count; at += kKeyboardWords)
      out->keyboards.push_back({static_cast<int>(words[at]), static_cast<unsigned long>(words[at + 1]),
                                get(words + at + 2)});
  }
  if (data != nullptr) XFree(data);
  return out;
}

void writeRecord(Display* display, XAtom name, const RepeatRecord& record) {
  std::vector<long> words;
  put(record.desktop, words);
  put(record.written, words);
  for (const auto& keyboard : record.keyboards) {
    words.push_back(keyboard.device);
    words.push_back(static_cast<long>(keyboard.loaded));
    put(keyboard.own, words);
  }
  XChangeProperty(display, DefaultRootWindow(display), name, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(words.data()), static_cast<int>(words.size()));
}

// Each real keyboard holds what it held when the record was written, a change the desktop
// made since, or a keymap load's copy of the master's, which holds what was written. The
// master: the desktop's where it still holds what was written, the desktop's change where
// it changed since, also a change to exactly what was written where a keyboard shows it.
void giveBackLeftover(Display* display, XAtom name, int master,
                      const std::map<int, unsigned long>& loads) {
  if (XGetSelectionOwner(display, name) != None) return;
  const std::optional<RepeatRecord> left = readRecord(display, name);
  if (!left) return;
  const std::optional<RepeatControls> masterNow = readRepeat(display, master);
  if (masterNow) {
    RepeatControls desktop = merged(left->desktop, left->written, *masterNow);
    std::map<int, std::pair<RepeatControls, RepeatControls>> keyboards;  // now, and what is its own
    for (const int device : realKeyboards(display, master)) {
      const std::optional<RepeatControls> now = readRepeat(display, device);
      if (!now) continue;
      RepeatControls own = *now;
      for (const auto& kept : left->keyboards) {
        if (kept.device != device) continue;
        const auto load = loads.find(device);
        if (load != loads.end() && load->second > kept.loaded)
          own = merged(kept.own, left->written, *now);
        else
          takeCommonChanges(desktop, kept.own, *now, *masterNow);
      }
      keyboards[device] = {*now, own};
    }
    writeRepeat(display, master, desktop, *masterNow);
    for (const auto& [device, controls] : keyboards)
      writeRepeat(display, device, controls.second, spread(controls.first, *masterNow, desktop));
  }
  XDeleteProperty(display, DefaultRootWindow(display), name);
}

}  // namespace tolvani::platform
