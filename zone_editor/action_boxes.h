#pragma once
// The number boxes of the zone action frame: steps, intervals, wheel steps and times. Each
// holds a whole number from 0 to kFieldMaximum or nothing at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvani::zone_editor {

inline constexpr std::int32_t kFieldMaximum = 32767;

// What a box keeps of a text typed into it: its digits, a number beyond the range held to its end.
std::string digitsOnly(std::string_view typed);
// A field of a stored action as a box shows it: a whole number held to the range; nothing for a
// field that is no whole number, so that the box keeps its text.
std::optional<std::string> fieldFromAction(std::string_view field);
// The number a box holds; nothing for a box without one.
std::optional<std::int32_t> fieldNumber(std::string_view box);

}  // namespace tolvani::zone_editor
