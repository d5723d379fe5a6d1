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
  const char* linien;    // line table
  const char* aktionen;  // zone action table
  std::int32_t ProgramState::*aus;  // layer-off mask
  StickZones ProgramState::*zonen;  // run-time zones of the loaded layer
  char bildSeite;        // the letter before ".bmp" in a picture's name
  std::uint8_t editor;   // OffenerStickEditor while its editor is open
  const char* fenster;   // the editor's name in StickFensterName
  Achse achseX;          // the logical axes of the editor's live position
  Achse achseY;
  const char* pfeilTipp;   // tool tip of arrow 0 of each direction; empty for none
  const char* egoshooter;  // caption of the third absolute-position mode
  const char* tastenTipp;  // tool tip of the key capture box
  int clientBreite;        // width of the editor's client area in twips
};

inline constexpr StickTabelle kLinkerStick{
    "tblStick",     "tblStickAktion", &ProgramState::StickAusLinks, &ProgramState::ZonenLinks,
    'L',            1,                "frmJust",                    Achse::lx,
    Achse::ly,      "Linke Maustaste = Neue Linie / Rechte Maustaste Linie löschen",
    "Egoshooter",   "Mit DoppelKlick die Tabtaste bestätigen",      15240};
inline constexpr StickTabelle kRechterStick{
    "tblStickR",    "tblStickAktionR", &ProgramState::StickAusRechts, &ProgramState::ZonenRechts,
    'R',            2,                 "frmJustr",                    Achse::rx,
    Achse::ry,      "",                "Ego Shooter",                 "Mit Doppelklick Tabtaste bestätigen",
    15360};

// Both sticks, the left one first: the order in which the run loads them.
inline constexpr std::array<const StickTabelle*, 2> kSticks{&kLinkerStick, &kRechterStick};

// The file of the background picture of scheme, layer (0..2) and stick in the picture folder,
// in the spelling it is written with; readers and deleters match it without regard to case.
// A scheme name that could reach outside the folder names no file (platform::isSafePictureName).
inline std::string HintergrundBild(const std::string& scheme, int layer, const StickTabelle& stick) {
  return scheme + static_cast<char>('0' + layer) + stick.bildSeite + ".BMP";
}
// The picture shown where a layer has none of its own.
inline constexpr const char* kStandardBild = "joy2.bmp";

}  // namespace tolvani::store
