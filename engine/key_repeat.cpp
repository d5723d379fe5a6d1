#include "engine/key_repeat.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/text_fields.h"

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

KeyRepeat::KeyRepeat(Engine& engine) : e_(engine) {}

void KeyRepeat::WiederholungStarten() {
  auto& held = e_.heldKeys;
  if (held.GehalteneTasten() != held.GehalteneTastenAlt) {
    const std::vector<std::string> alt = einzelnePosten(held.GehalteneTastenAlt);
    const auto& items = held.items();
    for (std::size_t i = 0; i < items.size() && i < kTimerAnzahl; ++i) {
      if (std::find(alt.begin(), alt.end(), items[i]) != alt.end()) continue;
      const int index = static_cast<int>(i);
      const int id = window_timer_id::Wiederholung(index);
      // Interval 0 leaves the timer off: the key is not repeated.
      if (const int interval = e_.runWindow.HScroll2; interval > 0)
        e_.platform.windowTimers.setTimer(id, interval, [this, index] { Timer1_Timer(index); });
      else
        e_.platform.windowTimers.killTimer(id);
      Wiederholslots[i] = items[i];
    }
  }
  held.GehalteneTastenAlt = held.GehalteneTasten();
}

void KeyRepeat::Timer1_Timer(int index) {
  const std::string& slot = Wiederholslots[static_cast<std::size_t>(index)];
  const std::string taste = TasteVon(slot);
  if (taste.empty()) {
    e_.platform.windowTimers.killTimer(window_timer_id::Wiederholung(index));
    return;
  }
  e_.heldKeys.TasteDruecken(zahl(taste));
}

void KeyRepeat::TimerKill(const std::string& item) {
  const std::string quelle = QuelleVon(item);
  for (std::size_t i = 0; i < 20; ++i) {
    if (Wiederholslots[i].empty() || QuelleVon(Wiederholslots[i]) != quelle) continue;
    if (i < kTimerAnzahl)
      e_.platform.windowTimers.killTimer(window_timer_id::Wiederholung(static_cast<int>(i)));
    Wiederholslots[i].clear();
    return;
  }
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
  for (int i = 0; i < kTimerAnzahl; ++i)
    e_.platform.windowTimers.killTimer(window_timer_id::Wiederholung(i));
}

}  // namespace tolvani::engine
