/*
 * Gives repeat slots to list positions as new held-key items appear and stamps each slot with its
 * interval and start order. After every change it works out one interval per key and tells the
 * injector only of the keys whose repeat began, changed or stopped.
 */
#include "engine/key_repeat.h"

#include <algorithm>

#include "engine/held_key_items.h"
#include "store/text_fields.h"

namespace tolvani::engine {

namespace {

// The items of a held-key text, each with its ",".
std::vector<std::string> singleItems(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Text after the last comma is dropped; "3-65,17-66," gives "3-65," and "17-66,".
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    out.push_back(text.substr(start, comma - start + 1));
  return out;
}

}  // namespace

KeyRepeat::KeyRepeat(platform::Injector& injector, const RunWindowControls& runWindow)
    : injector_(injector), runWindow_(runWindow) {}

void KeyRepeat::WiederholungStarten(const std::vector<std::string>& items, const std::string& text) {
  // An unchanged list tells nothing; items already in the old list keep their slot and interval.
  if (text != GehalteneTastenAlt) {
    const std::vector<std::string> previous = singleItems(GehalteneTastenAlt);
    // A slot serves the newest key of its position; keys beyond the sixteenth do not repeat.
    for (std::size_t i = 0; i < items.size() && i < kSlots; ++i) {
      if (std::find(previous.begin(), previous.end(), items[i]) != previous.end()) continue;
      const int interval = runWindow_.HScroll2.value;
      // An HScroll2 value of 4 gives 10 ms, 250 stays 250, and 0 or less means the slot does not
      // repeat.
      intervals_[i] = interval > 0 ? std::max(interval, kShortestInterval) : 0;
      began_[i] = ++starts_;
      Wiederholslots[i] = items[i];
    }
    tell();
  }
  GehalteneTastenAlt = text;
}

void KeyRepeat::TimerKill(const std::string& item) {
  const std::string source = sourceOf(item);
  // Only the first slot of the source is freed.
  for (std::size_t i = 0; i < 20; ++i) {
    if (Wiederholslots[i].empty() || sourceOf(Wiederholslots[i]) != source) continue;
    freeSlot(i);
    tell();
    return;
  }
}

void KeyRepeat::SlotsLeeren() {
  for (std::size_t i = 0; i < 20; ++i) freeSlot(i);
  tell();
}

bool KeyRepeat::anyTaken() const {
  return std::any_of(Wiederholslots.begin(), Wiederholslots.end(), [](const std::string& s) { return !s.empty(); });
}

void KeyRepeat::freeSlot(std::size_t index) {
  if (index < kSlots) intervals_[index] = 0;
  Wiederholslots[index].clear();
}

void KeyRepeat::tell() {
  std::map<std::int32_t, int> now;
  std::map<std::int32_t, std::uint64_t> latest;
  for (std::size_t i = 0; i < kSlots; ++i) {
    const std::string text = keyOf(Wiederholslots[i]);
    if (text.empty() || intervals_[i] == 0) continue;
    const std::int32_t key = store::number(text);
    // latest starts at 0 for each key, so the slot whose repeat began last wins: key 65 in slot 2
    // stamped 3 at 100 ms and in slot 5 stamped 7 at 40 ms is told 40.
    if (began_[i] < latest[key]) continue;
    latest[key] = began_[i];
    now[key] = intervals_[i];
  }
  for (const auto& [key, ms] : told_)
    if (!now.contains(key)) injector_.repeat(static_cast<std::uint16_t>(key), 0);
  for (const auto& [key, ms] : now)
    if (const auto it = told_.find(key); it == told_.end() || it->second != ms)
      injector_.repeat(static_cast<std::uint16_t>(key), ms);
  told_ = std::move(now);
}

}  // namespace tolvani::engine
