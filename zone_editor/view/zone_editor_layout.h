#pragma once
// Where a stick zone editor's controls stand, in twips: the view builds from these
// places and the end-to-end steps aim at them. The square itself is in window units
// (zone_editor_controls.h).

#include <array>

#include "ui/view/action_panel_layout.h"
#include "ui/view/twips.h"

namespace tolvani::zone_editor::zone_editor_layout {

using ui::TwipsRect;

// The panels across the bottom edge: their left edges and width; their height follows the form.
inline constexpr int kShiftPanelLeft = 120;
inline constexpr int kButtonPanelLeft = 2040;
inline constexpr int kPanelWidth = 1800;
// In the panel "Umschalten": "Standart", "Umschalt 1", "Umschalt 2".
inline constexpr auto kUschalt = ui::column<3>({120, 180, 1560, 285}, 300);
// In the panel "Schaltfläche": Command1(0) "End" at the bottom, (1) "Test", (2) "Hintergrund" at
// the top.
inline constexpr auto kCommand1 = ui::column<3>({120, 900, 1560, 330}, -360);

// The action frame: the kinds and the shared property controls.
inline constexpr ui::ActionPanelLayout kAction{
    .Option1 = {120, 300, 2160, 300},
    .Option1Step = 390,
    .Frame1 = {2400, 180, 4680, 2700},
    .Option2 = ui::column<4>({180, 300, 1500, 285}, 300),
    .txtSchrittLabel = ui::column<2>({180, 1680, 1560, 285}, 420),
    .txtSchritt = ui::column<2>({1800, 1650, 900, 315}, 420),
    .optMaus = {{{180, 300, 2400, 285},
                 {180, 600, 2400, 285},
                 {180, 900, 2400, 285},
                 {180, 1200, 2400, 285},
                 {180, 1920, 2400, 285}}},
    .wheelStepLabel = ui::column<2>({480, 1530, 1260, 285}, 720),
    .txtScrollPlus = {1800, 1500, 900, 315},
    .txtScrollMinus = {1800, 2220, 900, 315},
    .optEig = {{{180, 330, 1000, 285}, {180, 750, 4400, 285}}},
    .txtTaste = {1260, 300, 1800, 315},
    .timeLabel = ui::column<2>({480, 1170, 600, 285}, 840),
    .txtZeit = ui::column<2>({1080, 1140, 900, 315}, 840),
    .msLabel = ui::column<2>({2040, 1170, 600, 285}, 840),
    .Check1 = {480, 1590, 3600, 285},
};
// In the frames "Leerfeld" and "Sperrfeld": the explanation.
inline constexpr TwipsRect kLegend{180, 300, 4320, 1800};
// In the frame "Absolute Position": the modes, the value boxes Text1 over the bars HScroll1.
inline constexpr auto kOption3 = ui::column<3>({180, 300, 3000, 285}, 300);
inline constexpr auto kText1 = ui::column<2>({180, 1320, 700, 285}, 720);
inline constexpr auto kHScroll1 = ui::column<2>({180, 1620, 4300, 255}, 720);

}  // namespace tolvani::zone_editor::zone_editor_layout
