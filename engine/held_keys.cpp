#include "engine/held_keys.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text_fields.h"
#include "platform/virtual_keys.h"

namespace tolvani::engine {

namespace {

platform::KeyEvent tastenEreignis(std::int32_t key, bool up) {
  platform::KeyEvent event;
  event.vk = static_cast<std::uint16_t>(key);
  if (const auto* known = platform::findVirtualKey(event.vk)) event.scan = known->scan;
  event.up = up;
  // Page keys, arrows, Select, Print, Execute, Print Screen, Insert, Delete, Help.
  event.extended = key >= 33 && key <= 47;
  return event;
}

}  // namespace

std::string QuelleVon(const std::string& item) { return item.substr(0, item.find('-')); }

std::string TasteVon(const std::string& item) {
  const std::size_t dash = item.find('-');
  if (dash == std::string::npos) return {};
  const std::size_t comma = item.find(',', dash + 1);
  return item.substr(dash + 1, comma == std::string::npos ? std::string::npos : comma - dash - 1);
}

HeldKeys::HeldKeys(Engine& engine) : e_(engine) {}

void HeldKeys::TasteDruecken(std::int32_t key) {
  e_.platform.injector.key(tastenEreignis(key, false));
  e_.keyRepeat.WiederholungStarten();
}

void HeldKeys::TasteLoslassen(std::int32_t key) {
  e_.platform.injector.key(tastenEreignis(key, true));
}

void HeldKeys::GehalteneTastenPflegen(const std::string& item, bool remove) {
  if (!remove) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  } else {
    const std::string quelle = QuelleVon(item);
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const std::string& held) { return QuelleVon(held) == quelle; });
    if (it != items_.end()) {
      // The key that was pressed, whatever key the caller names.
      const std::string taste = TasteVon(*it);
      items_.erase(it);
      TasteLoslassen(zahl(taste));
    }
  }
  rebuild();
}

void HeldKeys::AlleLoslassen() {
  const std::vector<std::string> held = std::move(items_);
  items_.clear();
  for (const auto& item : held) TasteLoslassen(zahl(TasteVon(item)));
  rebuild();
  GehalteneTastenAlt.clear();
}

void HeldKeys::rebuild() {
  text_.clear();
  for (const auto& item : items_) text_ += item;
}

}  // namespace tolvani::engine
