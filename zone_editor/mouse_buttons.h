#pragma once
// Mouse buttons as the windows' press handlers receive them.

namespace tolvani::zone_editor {

inline constexpr int kLinkeTaste = 1;
inline constexpr int kRechteTaste = 2;
inline constexpr int kMittlereTaste = 4;

}  // namespace tolvani::zone_editor
