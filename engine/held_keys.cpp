#include "engine/held_keys.h"

#include <algorithm>

#include "engine/held_key_items.h"
#include "store/text_fields.h"

namespace tolvani::engine {

HeldKeys::HeldKeys(PressedKeys& keys, KeyRepeat& keyRepeat, RunWindowControls& runWindow)
    : keys_(keys), keyRepeat_(keyRepeat), runWindow_(runWindow) {}

void HeldKeys::Halten(int quelle, std::int32_t key) {
  const bool neu = GehalteneTastenPflegen(Posten(quelle, std::to_string(key)), false);
  ListeZeigen();
  if (neu) TasteDruecken(key);
}

void HeldKeys::GehalteneTasteLoesen(int quelle, std::int32_t key) {
  if (text_.empty()) return;
  const std::string q = std::to_string(quelle);
  if (std::none_of(items_.begin(), items_.end(), [&](const std::string& item) { return QuelleVon(item) == q; }))
    return;
  const std::string item = Posten(quelle, std::to_string(key));
  keyRepeat_.TimerKill(item);
  GehalteneTastenPflegen(item, true);
  keyRepeat_.GehalteneTastenAlt = text_;
  ListeZeigen();
}

void HeldKeys::TasteDruecken(std::int32_t key) {
  // The injector hears whether the key repeats before it goes down.
  keyRepeat_.WiederholungStarten(items_, text_);
  keys_.druecken(key);
}

void HeldKeys::TasteLoslassen(std::int32_t key) { keys_.loslassen(key); }

bool HeldKeys::GehalteneTastenPflegen(const std::string& item, bool remove) {
  bool geaendert = false;
  if (!remove) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
      items_.push_back(item);
      geaendert = true;
    }
  } else {
    const std::string quelle = QuelleVon(item);
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const std::string& held) { return QuelleVon(held) == quelle; });
    if (it != items_.end()) {
      // The key that was pressed, whatever key the caller names.
      const std::string taste = TasteVon(*it);
      items_.erase(it);
      TasteLoslassen(store::zahl(taste));
      geaendert = true;
    }
  }
  rebuild();
  return geaendert;
}

void HeldKeys::AlleLoslassen() {
  items_.clear();
  keys_.alleLoslassen();
  rebuild();
  keyRepeat_.GehalteneTastenAlt.clear();
}

void HeldKeys::rebuild() {
  text_.clear();
  for (const auto& item : items_) text_ += item;
}

void HeldKeys::ListeZeigen() {
  runWindow_.set(runWindow_.Caption, text_);
}

}  // namespace tolvani::engine
