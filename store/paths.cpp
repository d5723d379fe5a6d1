#include <filesystem>

#include "platform/files.h"
#include "store/program_state.h"

namespace tolvani::store {

void PfadeSetzen(ProgramState& state) {
  state.HilfePfad = platform::fullPath("Beschreibung\\Startfenster.htm");
  state.DatenbankPfad = platform::fullPath("Belegung.qmb");
  // The pictures lie in "Bilder" beside the database, written with "/" and a closing "/".
  if (state.DatenbankPfad.empty()) {
    state.BilderPfad.clear();
    return;
  }
  std::string folder = std::filesystem::path(state.DatenbankPfad).parent_path().generic_string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  state.BilderPfad = folder + "Bilder/";
}

}  // namespace tolvani::store
