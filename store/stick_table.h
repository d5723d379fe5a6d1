#pragma once
// What differs between the left and the right stick: their tables, where the run
// keeps their layer-off mask and zones in the program-wide state, the letter
// of their background pictures and their zone editor with the axes it follows
// and its texts.

#include <array>
#include <cstdint>
#include <string>

#include "store/logical_axes.h"
#include "store/program_state.h"

namespace tolvani::store {

struct StickTabelle {
  const char* lines;    // line table
  const char* actions;  // zone action table
  std::int32_t ProgramState::*off;  // layer-off mask
  StickZones ProgramState::*zones;  // run-time zones of the loaded layer
  char pictureLetter;    // the letter before ".bmp" in a picture's name
  std::uint8_t editor;   // OffenerStickEditor while its editor is open
  const char* window;    // the editor's name in StickFensterName
  Axis axisX;            // the logical axes of the editor's live position
  Axis axisY;
  const char* arrowTip;    // tool tip of arrow 0 of each direction; empty for none
  const char* egoshooter;  // caption of the third absolute-position mode
  const char* keyTip;      // tool tip of the key capture box
  int clientWidth;         // width of the editor's client area in twips
};

inline constexpr StickTabelle kLeftStick{
    "tblStick",     "tblStickAktion", &ProgramState::StickAusLinks, &ProgramState::leftZones,
    'L',            1,                "frmJust",                    Axis::lx,
    Axis::ly,       "Linke Maustaste = Neue Linie / Rechte Maustaste Linie löschen",
    "Egoshooter",   "Mit DoppelKlick die Tabtaste bestätigen",      15240};
inline constexpr StickTabelle kRightStick{
    "tblStickR",    "tblStickAktionR", &ProgramState::StickAusRechts, &ProgramState::rightZones,
    'R',            2,                 "frmJustr",                    Axis::rx,
    Axis::ry,       "",                "Ego Shooter",                 "Mit Doppelklick Tabtaste bestätigen",
    15360};

// Both sticks, the left one first: the order in which the run loads them.
inline constexpr std::array<const StickTabelle*, 2> kSticks{&kLeftStick, &kRightStick};

// The file of the background picture of scheme, layer (0..2) and stick in the picture folder,
// in the spelling it is written with; readers and deleters match it without regard to case.
// A scheme name that could reach outside the folder names no file (platform::isSafePictureName).
inline std::string backgroundPicture(const std::string& scheme, int layer, const StickTabelle& stick) {
  return scheme + static_cast<char>('0' + layer) + stick.pictureLetter + ".BMP";
}
// The picture shown where a layer has none of its own.
inline constexpr const char* kDefaultPicture = "joy2.bmp";

}  // namespace tolvani::store
