#pragma once
// Where the main window's controls stand, in twips: the view builds from these places
// and the end-to-end steps aim at them.

#include <array>

#include "ui/view/twips.h"

namespace tolvani::ui::main_window_layout {

// The client area's width, its margin and its two columns.
inline constexpr int kWidth = 5400;
inline constexpr int kMargin = 120;
inline constexpr int kFull = kWidth - 2 * kMargin;
inline constexpr int kColumn = (kFull - kMargin) / 2;
inline constexpr int kRight = kMargin + kColumn + kMargin;
inline constexpr int kButtonHeight = 375;

// Command1(2) "Schema neu" and (3) "Schema löschen".
inline constexpr TwipsRect kNewScheme{kMargin, 480, kColumn, kButtonHeight};
inline constexpr TwipsRect kDeleteScheme{kRight, 480, kColumn, kButtonHeight};
// Label1(0) over the scheme box Combo1.
inline constexpr TwipsRect kLabel1{kMargin, 1050, kFull, 255};
inline constexpr TwipsRect kSchemeBox{kMargin, 1320, kFull, 345};
// Command2 "Hilfe", and Label3 beside it.
inline constexpr TwipsRect kHelp{kMargin, 1710, 1095, kButtonHeight};
inline constexpr TwipsRect kLabel3{1335, 1710, kWidth - 1335 - kMargin, 540};
// Label2 over the stick editors' Command1(1) left and (6) right.
inline constexpr std::array<TwipsRect, 2> kLabel2{
    {{kMargin, 2400, kColumn, 255}, {kRight, 2400, kColumn, 255}}};
inline constexpr TwipsRect kLeftStick{kMargin, 2700, kColumn, kButtonHeight};
inline constexpr TwipsRect kRightStick{kRight, 2700, kColumn, kButtonHeight};
// Command4 "Schubregler".
inline constexpr TwipsRect kThrottle{kMargin, 3240, kFull, kButtonHeight};
// Command1(0) "Button bearbeiten" and Command3 "Achsen kalibrieren".
inline constexpr TwipsRect kEditButton{kMargin, 3660, kColumn, kButtonHeight};
inline constexpr TwipsRect kCalibrateAxes{kRight, 3660, kColumn, kButtonHeight};
// Command1(5) "Schema starten".
inline constexpr TwipsRect kStartScheme{kMargin, 4320, kFull, 495};

}  // namespace tolvani::ui::main_window_layout
