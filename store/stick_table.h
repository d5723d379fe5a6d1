#pragma once
// What differs between the left and the right stick in the store: their tables,
// their layer-off mask and run-time zones in the program-wide state, the letter
// of their background pictures and their zone editor.

#include <cstdint>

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
};

inline constexpr StickTabelle kLinkerStick{"tblStick",      "tblStickAktion", &ProgramState::StickAusLinks,
                                           &ProgramState::ZonenLinks, 'L', 1, "frmJust"};
inline constexpr StickTabelle kRechterStick{"tblStickR",      "tblStickAktionR", &ProgramState::StickAusRechts,
                                            &ProgramState::ZonenRechts, 'R', 2, "frmJustr"};

// The stick whose editor StickFensterName names: the left one for exactly "frmJust",
// the right one for any other text.
inline const StickTabelle& GewaehlterStick(const ProgramState& state) {
  return state.StickFensterName == kLinkerStick.fenster ? kLinkerStick : kRechterStick;
}

}  // namespace tolvani::store
