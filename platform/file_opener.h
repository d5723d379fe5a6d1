#pragma once
// Opening a file with the program the desktop associates with it (the help page).

#include <functional>
#include <string>

namespace tolvani::platform {

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Hands the file at path to the desktop's opener and returns without waiting for it.
  // failed runs when the file cannot be shown: at once when the file is missing or the
  // desktop has no opener, later, from the event loop, when the opener ends in failure
  // (as it does on a desktop without a browser).
  virtual void open(const std::string& path, std::function<void()> failed) = 0;
};

}  // namespace tolvani::platform
