#include "engine/key_repeat.h"

#include <algorithm>

#include "engine/held_key_items.h"
#include "engine/timers.h"
#include "store/text_fields.h"

namespace tolvani::engine {

namespace {

constexpr int kTimerAnzahl = 16;

// The items of a held-key text, each with its ",".
std::vector<std::string> einzelnePosten(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    out.push_back(text.substr(start, comma - start + 1));
  return out;
}

}  // namespace

KeyRepeat::KeyRepeat(platform::TimerHost& windowTimers, PressedKeys& keys, const RunWindowControls& runWindow)
    : windowTimers_(windowTimers), keys_(keys), runWindow_(runWindow) {}

void KeyRepeat::WiederholungStarten(const std::vector<std::string>& items, const std::string& text) {
  if (text != GehalteneTastenAlt) {
    const std::vector<std::string> alt = einzelnePosten(GehalteneTastenAlt);
    for (std::size_t i = 0; i < items.size() && i < kTimerAnzahl; ++i) {
      if (std::find(alt.begin(), alt.end(), items[i]) != alt.end()) continue;
      const int index = static_cast<int>(i);
      const int id = window_timer_id::Wiederholung(index);
      // Interval 0 leaves the timer off: the key is not repeated.
      if (const int interval = runWindow_.HScroll2.value; interval > 0)
        windowTimers_.setTimer(id, interval, [this, index] { Timer1_Timer(index); });
      else
        windowTimers_.killTimer(id);
      Wiederholslots[i] = items[i];
    }
  }
  GehalteneTastenAlt = text;
}

void KeyRepeat::Timer1_Timer(int index) {
  const std::string& slot = Wiederholslots[static_cast<std::size_t>(index)];
  const std::string taste = TasteVon(slot);
  if (taste.empty()) {
    windowTimers_.killTimer(window_timer_id::Wiederholung(index));
    return;
  }
  // The held-key list has not changed since the repeat started: a bare key-down.
  if (!keys_.wiederholen(store::zahl(taste))) slotFreigeben(index);
}

void KeyRepeat::TimerKill(const std::string& item) {
  const std::string quelle = QuelleVon(item);
  for (std::size_t i = 0; i < 20; ++i) {
    if (Wiederholslots[i].empty() || QuelleVon(Wiederholslots[i]) != quelle) continue;
    slotFreigeben(static_cast<int>(i));
    return;
  }
}

void KeyRepeat::slotFreigeben(int index) {
  if (index < kTimerAnzahl) windowTimers_.killTimer(window_timer_id::Wiederholung(index));
  Wiederholslots[static_cast<std::size_t>(index)].clear();
}

void KeyRepeat::SlotsLeeren() {
  for (std::size_t i = 0; i < 20; ++i) Wiederholslots[i].clear();
}

void KeyRepeat::Laden() { timerAus(); }

void KeyRepeat::Entladen() {
  timerAus();
  for (auto& slot : Wiederholslots) slot.clear();
}

void KeyRepeat::timerAus() {
  for (int i = 0; i < kTimerAnzahl; ++i) windowTimers_.killTimer(window_timer_id::Wiederholung(i));
}

}  // namespace tolvani::engine
