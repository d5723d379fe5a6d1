#pragma once
// Where the button dialog's kinds, key capture box and commands stand, in twips: the view
// builds from these places and the end-to-end steps aim at them. The pad picture and its
// labels have theirs in ui/pad_picture.h.

#include <array>

#include "ui/view/twips.h"

namespace tolvani::ui::button_dialog_layout {

// The client area.
inline constexpr int kWidth = 13965;
inline constexpr int kHeight = 8250;

// The frame "Tastenereignis" and in it the kinds Option1, from the top in the order
// 0, 2, 3, 4, 5, 1: "Taste:" last, with the key's name txtTaste beside it.
inline constexpr TwipsRect kFraStatus{2580, 5610, 2295, 2565};
inline constexpr TwipsRect kKind{120, 300, 2900, 300};
inline constexpr int kKindStep = 360;
inline constexpr std::array<TwipsRect, 6> kOption1{{kKind.down(0 * kKindStep),
                                                    {120, 300 + 5 * kKindStep, 900, 300},
                                                    kKind.down(1 * kKindStep),
                                                    kKind.down(2 * kKindStep),
                                                    kKind.down(3 * kKindStep),
                                                    kKind.down(4 * kKindStep)}};
inline constexpr TwipsRect kTxtTaste{1020, 300 + 5 * kKindStep, 1200, 300};

// The key capture box Text3.
inline constexpr TwipsRect kText3{5280, 6450, 1395, 345};

// The frames of the key timing and of the mouse, shown one at a time in one place; in the
// mouse frame its options Option2 0..4, the wheel step of option 3 below option 3.
inline constexpr TwipsRect kFamAusgabe{8460, 5220, 3105, 2955};
inline constexpr std::array<TwipsRect, 5> kOption2{{{120, 300, 2900, 300},
                                                    {120, 600, 2900, 300},
                                                    {120, 900, 2900, 300},
                                                    {120, 1200, 2900, 300},
                                                    {120, 1920, 2900, 300}}};

// Command1: the layer buttons 0..2 down the left edge, (5) "Neu" and (4) "Speichern" at
// the right, with Command10 "Taste neu" above them; there is no Command1(3).
inline constexpr int kButtonWidth = 2085;
inline constexpr int kButtonHeight = 525;
inline constexpr auto kLayers = column<3>({150, 6450, kButtonWidth, kButtonHeight}, 600);
inline constexpr TwipsRect kNew{11760, 7050, kButtonWidth, kButtonHeight};
inline constexpr TwipsRect kSave{11790, 7650, kButtonWidth, kButtonHeight};
inline constexpr TwipsRect kNewKey{11820, 6420, kButtonWidth, kButtonHeight};

}  // namespace tolvani::ui::button_dialog_layout
