#pragma once
// Opening a file with the program the desktop associates with it (the help page).

#include <string>

namespace tolvani::platform {

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Hands the file at path to its handler; a failure is not reported.
  virtual void open(const std::string& path) = 0;
};

}  // namespace tolvani::platform
