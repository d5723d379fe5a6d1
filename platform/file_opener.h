#pragma once
// Opening a file with the program the desktop associates with it (the help page).

#include <string>

namespace tolvani::platform {

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Hands the file at path to its handler. False when the file is missing or the desktop
  // has no handler to hand it to; a handler that fails later is not seen.
  virtual bool open(const std::string& path) = 0;
};

}  // namespace tolvani::platform
