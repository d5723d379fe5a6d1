/*
 * Searches and prints a stick's zone actions, and clears the switch keys.
 */
#include "store/program_state.h"

#include <filesystem>

namespace tolvani::store {

const ZoneAction* StickZones::find(const std::array<std::int32_t, 4>& key) const {
  for (const auto& a : actions)
    if (a.key == key) return &a;
  return nullptr;
}

std::string StickZones::asText() const {
  if (actions.empty()) return {};
  std::string out = ";";
  for (const auto& a : actions) {
    // For example, key {1,0,2,3} with action "x" gives ";1023+x;".
    for (auto k : a.key) out += std::to_string(k);
    out += "+" + a.action + ";";
  }
  return out;
}

void UmschaltTastenLoeschen(ProgramState& state) { state.UmschaltTasten = {0, 0}; }

}  // namespace tolvani::store
