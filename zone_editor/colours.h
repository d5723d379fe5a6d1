#pragma once
// Colour values in the platform's order, red in the low byte.

#include <cstdint>

namespace tolvani::zone_editor {

inline constexpr std::int32_t kRed = 0xFF;
inline constexpr std::int32_t kGreen = 0x8000;
inline constexpr std::int32_t kBlue = 0xFF0000;
inline constexpr std::int32_t kYellow = 0x1FFFF;

}  // namespace tolvani::zone_editor
