#pragma once
// Where the throttle dialog's controls stand, in twips: the view builds from these places
// and the end-to-end steps aim at them.

#include "ui/view/action_panel_layout.h"
#include "ui/view/twips.h"

namespace tolvani::ui::throttle_dialog_layout {

// The client area.
inline constexpr int kWidth = 8760;
inline constexpr int kHeight = 8220;
// The top of the throttle's bar and of the field list.
inline constexpr int kBarTop = 1140;
// The action frame "Aktion", and the property panels inside it.
inline constexpr int kActionLeft = 3180;
inline constexpr int kActionTop = 840;
inline constexpr int kActionWidth = kWidth - kActionLeft - 120;
inline constexpr int kActionHeight = 4800;
inline constexpr TwipsRect kFraAktion{kActionLeft, kActionTop, kActionWidth, kActionHeight};
// The column of the field list List1 and its commands, right of the bar.
inline constexpr int kListLeft = 960;
inline constexpr int kListWidth = 2100;
inline constexpr TwipsRect kList1{kListLeft, kBarTop, kListWidth, 4500};
// The kinds and the property panels inside the action frame; in a panel the options stand
// 285 twips apart.
inline constexpr int kRowHeight = 285;
inline constexpr ActionPanelLayout kAction{
    .Option1 = {180, 300, 2640, 255},
    .Option1Step = kRowHeight,
    .Frame1 = {120, 1530, kActionWidth - 240, kActionHeight - 1530 - 120},
    .Option2 = column<4>({180, 360, 1200, 255}, kRowHeight),
    .txtSchrittLabel = column<2>({1560, 390, 1500, 255}, 420),
    .txtSchritt = column<2>({3120, 360, 900, 315}, 420),
    .optMaus = column<5>({180, 360, 2160, 255}, kRowHeight),
    .wheelStepLabel = column<2>({2400, 360 + 3 * kRowHeight, 1200, 255}, kRowHeight + 120),
    .txtScrollPlus = {3600, 330 + 3 * kRowHeight, 720, 315},
    .txtScrollMinus = {3600, 330 + 4 * kRowHeight + 120, 720, 315},
    .optEig = column<2>({180, 360, kActionWidth - 600, 255}, kRowHeight),
    .txtTaste = {180, 1020, 2400, 345},
    .timeLabel = column<2>({180, 1590, 600, 255}, 1020),
    .txtZeit = column<2>({780, 1560, 900, 315}, 1020),
    .msLabel = column<2>({1800, 1590, 600, 255}, 1020),
    .Check1 = {180, 2100, 3000, 255},
};
// "Schema speichern" and "Abbrechen".
inline constexpr TwipsRect kSaveScheme{kActionLeft, 7680, 2100, 375};
inline constexpr TwipsRect kCancel{kWidth - 120 - 2100, 7680, 2100, 375};

}  // namespace tolvani::ui::throttle_dialog_layout
