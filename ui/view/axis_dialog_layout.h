#pragma once
// Where the axis dialog's controls stand, in twips: the view builds from these places and
// the end-to-end steps aim at them.

#include "ui/view/twips.h"

namespace tolvani::ui::axis_dialog_layout {

// A frame per raw axis, X Y Z above, R U V below.
inline constexpr int kFrameWidth = 3300;
inline constexpr int kAxisFrameHeight = 1815;
inline constexpr int kFrameTop = 540;
// The client area.
inline constexpr int kWidth = 120 + 3 * (kFrameWidth + 120);
inline constexpr int kHeight = 5760;
// "Übernehmen" and "Abbrechen".
inline constexpr TwipsRect kApply{kWidth - 3120, 5250, 1440, 375};
inline constexpr TwipsRect kCancel{kWidth - 1560, 5250, 1440, 375};

}  // namespace tolvani::ui::axis_dialog_layout
