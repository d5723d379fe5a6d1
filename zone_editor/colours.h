#pragma once
// Colour values in the platform's order, red in the low byte.

#include <cstdint>

namespace tolvani::zone_editor {

inline constexpr std::int32_t kRot = 0xFF;
inline constexpr std::int32_t kGruen = 0x8000;
inline constexpr std::int32_t kBlau = 0xFF0000;
inline constexpr std::int32_t kGelb = 0x1FFFF;

}  // namespace tolvani::zone_editor
