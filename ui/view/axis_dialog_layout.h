#pragma once
// Where the axis dialog's controls stand, in twips: the view builds from these places and
// the end-to-end steps aim at them.

#include "ui/view/twips.h"

namespace tolvani::ui::axis_dialog_layout {

// A frame per raw axis, X Y Z above, R U V below.
inline constexpr int kRahmenBreite = 3300;
inline constexpr int kAchsRahmenHoehe = 1815;
inline constexpr int kRahmenOben = 540;
// The client area.
inline constexpr int kBreite = 120 + 3 * (kRahmenBreite + 120);
inline constexpr int kHoehe = 5760;
// "Übernehmen" and "Abbrechen".
inline constexpr TwipsRect kUebernehmen{kBreite - 3120, 5250, 1440, 375};
inline constexpr TwipsRect kAbbrechen{kBreite - 1560, 5250, 1440, 375};

}  // namespace tolvani::ui::axis_dialog_layout
