#pragma once
// The logical axes that the axis assignment gives the pad's six raw axes: the two
// axes of each stick and the two throttle choices. In this order they are also the
// default assignment of raw axes X, Y, Z, R, U, V.

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvani::store {

enum class Axis : std::uint8_t { lx, ly, rx, ry, Z1, Z2 };
inline constexpr std::array<std::string_view, 6> AchsenName{"lx", "ly", "rx", "ry", "Z1", "Z2"};

}  // namespace tolvani::store
