/*
 * Keeps each source's held-key items in list order and joins them into the caption text. Presses
 * and releases go through PressedKeys, and KeyRepeat's copy of the list is kept in step with them.
 */
#include "engine/held_keys.h"

#include <algorithm>

#include "engine/held_key_items.h"
#include "store/text_fields.h"

namespace tolvani::engine {

HeldKeys::HeldKeys(PressedKeys& keys, KeyRepeat& keyRepeat, RunWindowControls& runWindow)
    : keys_(keys), keyRepeat_(keyRepeat), runWindow_(runWindow) {}

void HeldKeys::hold(int source, std::int32_t key) {
  const bool added = GehalteneTastenPflegen(heldItem(source, std::to_string(key)), false);
  showList();
  if (added) TasteDruecken(key);
}

void HeldKeys::GehalteneTasteLoesen(int source, std::int32_t key) {
  if (text_.empty()) return;
  const std::string q = std::to_string(source);
  if (std::none_of(items_.begin(), items_.end(), [&](const std::string& item) { return sourceOf(item) == q; }))
    return;
  const std::string item = heldItem(source, std::to_string(key));
  keyRepeat_.TimerKill(item);
  GehalteneTastenPflegen(item, true);
  // Matching the repeat's copy to the shorter list means a later press treats only the items added
  // after now as new.
  keyRepeat_.GehalteneTastenAlt = text_;
  showList();
}

void HeldKeys::TasteDruecken(std::int32_t key) {
  // The injector hears whether the key repeats before it goes down.
  keyRepeat_.WiederholungStarten(items_, text_);
  keys_.press(key);
}

void HeldKeys::TasteLoslassen(std::int32_t key) { keys_.release(key); }

bool HeldKeys::GehalteneTastenPflegen(const std::string& item, bool remove) {
  bool changed = false;
  if (!remove) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
      // Duplicates are matched on the whole item, so one source may hold two different keys as two
      // items.
      items_.push_back(item);
      changed = true;
    }
  } else {
    const std::string source = sourceOf(item);
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const std::string& held) { return sourceOf(held) == source; });
    if (it != items_.end()) {
      // The key that was pressed, whatever key the caller names.
      const std::string key = keyOf(*it);
      items_.erase(it);
      TasteLoslassen(store::number(key));
      changed = true;
    }
  }
  // Rebuilt on every call, even when nothing changed, so text_ always mirrors items_.
  rebuild();
  return changed;
}

void HeldKeys::releaseAll() {
  items_.clear();
  keys_.releaseAll();
  rebuild();
  // Clearing the repeat's copy makes every item held after the next start count as new.
  keyRepeat_.GehalteneTastenAlt.clear();
}

void HeldKeys::rebuild() {
  text_.clear();
  for (const auto& item : items_) text_ += item;
}

void HeldKeys::showList() {
  runWindow_.set(runWindow_.Caption, text_);
}

}  // namespace tolvani::engine
