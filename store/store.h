#pragma once
// What a store operation works with besides its subject (the scheme, the stick, the
// database file): the program-wide values (the axis assignment as loaded, the picture
// folder) and the outside services it reaches (message boxes, the folder of the program file).

#include <filesystem>

#include "platform/dialogs.h"
#include "store/program_state.h"

namespace tolvani::store {

struct Store {
  ProgramState& state;
  platform::DialogService& dialogs;
  // The folder that holds the program file; Gamepad.xml lives there.
  std::filesystem::path programFolder;
};

}  // namespace tolvani::store
