#pragma once
// Where the run window's commands stand, in twips: the view builds from these places and
// the end-to-end steps aim at them.

#include "ui/view/twips.h"

namespace tolvani::ui::run_window_layout {

// Command1(0) "Stop" over (1) "SensiTast".
inline constexpr auto kCommand1 = column<2>({120, 120, 1215, 375}, 480);

}  // namespace tolvani::ui::run_window_layout
