#pragma once
// One item of the held-key list: the source that pressed the key ("0".."15" the pad
// buttons and d-pad rows, "17".."20" the stick channels), "-", the key, ",".

#include <string>

namespace tolvani::engine {

inline std::string heldItem(int source, const std::string& key) {
  return std::to_string(source) + "-" + key + ",";
}

// The text before the item's first "-".
inline std::string sourceOf(const std::string& item) { return item.substr(0, item.find('-')); }

// The text between that "-" and the next ",".
inline std::string keyOf(const std::string& item) {
  const std::size_t dash = item.find('-');
  if (dash == std::string::npos) return {};
  const std::size_t comma = item.find(',', dash + 1);
  return item.substr(dash + 1, comma == std::string::npos ? std::string::npos : comma - dash - 1);
}

}  // namespace tolvani::engine
