#pragma once
// What every store operation works with: the program-wide values and the
// outside services it reaches (message boxes, the main window's scheme box,
// the folder of the program file).

#include <filesystem>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "store/program_state.h"

namespace tolvani::store {

struct Store {
  ProgramState& state;
  platform::DialogService& dialogs;
  // The text of the main window's scheme box at the moment of the call; the
  // axis-assignment file keys its records by it.
  std::function<std::string()> schemeBoxText = [] { return std::string{}; };
  // The folder that holds the program file; Gamepad.xml lives there.
  std::filesystem::path programFolder;
};

}  // namespace tolvani::store
