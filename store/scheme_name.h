#pragma once
// When a name the user gives is a stored scheme. Names equal but for letter case, umlauts
// included, are one scheme, by the rule that matches the scheme's picture files; the scheme
// keeps the spelling it was stored with, and every command works on that spelling.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/files.h"

namespace tolvani::store {

// Of count stored names, the place of name's scheme: a name spelt exactly so wins (an older
// file may hold two spellings of one scheme), otherwise the first that differs only in letter
// case. nameAt(i) gives the i-th name, or nullptr where there is none. Nothing when no name is
// name's scheme.
template <typename NameAt>
std::optional<std::size_t> findSchemeName(std::size_t count, NameAt nameAt, const std::string& name) {
  std::optional<std::size_t> spelling;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string* stored = nameAt(i);
    if (stored == nullptr) continue;
    if (*stored == name) return i;
    if (!spelling && platform::sameNameIgnoringCase(*stored, name)) spelling = i;
  }
  return spelling;
}

}  // namespace tolvani::store
