#pragma once
// Reading the fields of zone and throttle action texts. Numbers in them must be
// whole decimal numbers; anything else makes the action do nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvani::engine {

// A whole decimal number with an optional leading "-", nothing else around it;
// nullopt for any other text, the empty text included, and for values beyond 32 bits.
std::optional<std::int32_t> ganzeZahl(std::string_view text);
// -s without overflow: the one value that has no negative stays as it is.
inline std::int32_t minus(std::int32_t s) { return static_cast<std::int32_t>(-std::int64_t{s}); }
// The kind of an action text: its first character, or '\0' for the empty text.
inline char art(std::string_view aktion) { return aktion.empty() ? '\0' : aktion.front(); }

}  // namespace tolvani::engine
