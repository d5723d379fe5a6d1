#pragma once
// Where the throttle dialog's controls stand, in twips: the view builds from these places
// and the end-to-end steps aim at them.

#include "ui/view/action_panel_layout.h"
#include "ui/view/twips.h"

namespace tolvani::ui::throttle_dialog_layout {

// The client area.
inline constexpr int kBreite = 8760;
inline constexpr int kHoehe = 8220;
// The top of the throttle's bar and of the field list.
inline constexpr int kBalkenOben = 1140;
// The action frame "Aktion", and the property panels inside it.
inline constexpr int kAktionLinks = 3180;
inline constexpr int kAktionOben = 840;
inline constexpr int kAktionBreite = kBreite - kAktionLinks - 120;
inline constexpr int kAktionHoehe = 4800;
inline constexpr TwipsRect kFraAktion{kAktionLinks, kAktionOben, kAktionBreite, kAktionHoehe};
// The column of the field list List1 and its commands, right of the bar.
inline constexpr int kListeLinks = 960;
inline constexpr int kListeBreite = 2100;
inline constexpr TwipsRect kList1{kListeLinks, kBalkenOben, kListeBreite, 4500};
// The kinds and the property panels inside the action frame; in a panel the options stand
// 285 twips apart.
inline constexpr int kZeile = 285;
inline constexpr ActionPanelLayout kAktion{
    .Option1 = {180, 300, 2640, 255},
    .Option1Step = kZeile,
    .Frame1 = {120, 1530, kAktionBreite - 240, kAktionHoehe - 1530 - 120},
    .Option2 = column<4>({180, 360, 1200, 255}, kZeile),
    .txtSchrittLabel = column<2>({1560, 390, 1500, 255}, 420),
    .txtSchritt = column<2>({3120, 360, 900, 315}, 420),
    .optMaus = column<5>({180, 360, 2160, 255}, kZeile),
    .scrollsprungLabel = column<2>({2400, 360 + 3 * kZeile, 1200, 255}, kZeile + 120),
    .txtScrollPlus = {3600, 330 + 3 * kZeile, 720, 315},
    .txtScrollMinus = {3600, 330 + 4 * kZeile + 120, 720, 315},
    .optEig = column<2>({180, 360, kAktionBreite - 600, 255}, kZeile),
    .txtTaste = {180, 1020, 2400, 345},
    .zeitLabel = column<2>({180, 1590, 600, 255}, 1020),
    .txtZeit = column<2>({780, 1560, 900, 315}, 1020),
    .mSekLabel = column<2>({1800, 1590, 600, 255}, 1020),
    .Check1 = {180, 2100, 3000, 255},
};
// "Schema speichern" and "Abbrechen".
inline constexpr TwipsRect kSchemaSpeichern{kAktionLinks, 7680, 2100, 375};
inline constexpr TwipsRect kAbbrechen{kBreite - 120 - 2100, 7680, 2100, 375};

}  // namespace tolvani::ui::throttle_dialog_layout
