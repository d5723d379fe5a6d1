#pragma once
// Where the main window's controls stand, in twips: the view builds from these places
// and the end-to-end steps aim at them.

#include <array>

#include "ui/view/twips.h"

namespace tolvani::ui::main_window_layout {

// The client area's width, its margin and its two columns.
inline constexpr int kBreite = 5400;
inline constexpr int kRand = 120;
inline constexpr int kVoll = kBreite - 2 * kRand;
inline constexpr int kSpalte = (kVoll - kRand) / 2;
inline constexpr int kRechts = kRand + kSpalte + kRand;
inline constexpr int kKnopfHoehe = 375;

// Command1(2) "Schema neu" and (3) "Schema löschen".
inline constexpr TwipsRect kSchemaNeu{kRand, 480, kSpalte, kKnopfHoehe};
inline constexpr TwipsRect kSchemaLoeschen{kRechts, 480, kSpalte, kKnopfHoehe};
// Label1(0) over the scheme box Combo1.
inline constexpr TwipsRect kLabel1{kRand, 1050, kVoll, 255};
inline constexpr TwipsRect kSchemaBox{kRand, 1320, kVoll, 345};
// Command2 "Hilfe", and Label3 beside it.
inline constexpr TwipsRect kHilfe{kRand, 1710, 1095, kKnopfHoehe};
inline constexpr TwipsRect kLabel3{1335, 1710, kBreite - 1335 - kRand, 540};
// Label2 over the stick editors' Command1(1) left and (6) right.
inline constexpr std::array<TwipsRect, 2> kLabel2{
    {{kRand, 2400, kSpalte, 255}, {kRechts, 2400, kSpalte, 255}}};
inline constexpr TwipsRect kLinkerStick{kRand, 2700, kSpalte, kKnopfHoehe};
inline constexpr TwipsRect kRechterStick{kRechts, 2700, kSpalte, kKnopfHoehe};
// Command4 "Schubregler".
inline constexpr TwipsRect kSchubregler{kRand, 3240, kVoll, kKnopfHoehe};
// Command1(0) "Button bearbeiten" and Command3 "Achsen kalibrieren".
inline constexpr TwipsRect kButtonBearbeiten{kRand, 3660, kSpalte, kKnopfHoehe};
inline constexpr TwipsRect kAchsenKalibrieren{kRechts, 3660, kSpalte, kKnopfHoehe};
// Command1(5) "Schema starten".
inline constexpr TwipsRect kSchemaStarten{kRand, 4320, kVoll, 495};

}  // namespace tolvani::ui::main_window_layout
