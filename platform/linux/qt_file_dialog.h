#pragma once
// The open-file dialog as a modal QFileDialog over the active window.

#include "platform/file_dialog.h"

namespace tolvani::platform {

class QtFileDialog : public FileDialog {
 public:
  std::optional<std::string> openFile(const std::string& title,
                                      std::span<const FileFilter> filters) override;
};

}  // namespace tolvani::platform
