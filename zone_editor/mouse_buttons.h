#pragma once
// Mouse buttons as the windows' press handlers receive them.

namespace tolvani::zone_editor {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

}  // namespace tolvani::zone_editor
