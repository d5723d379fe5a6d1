#pragma once
// Asking the user for a file to open, as the common open-file dialog does.

#include <optional>
#include <span>
#include <string>

namespace tolvani::platform {

// One entry of the dialog's list of file types: its name and its pattern ("*.qmb", "*").
struct FileFilter {
  std::string name;
  std::string pattern;
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The full path of the existing file the user chose, nothing when the user cancelled.
  // The dialog opens with the first filter chosen.
  virtual std::optional<std::string> openFile(const std::string& title,
                                              std::span<const FileFilter> filters) = 0;
};

}  // namespace tolvani::platform
