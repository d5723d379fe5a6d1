#pragma once
// Records every open-file dialog asked for and answers from a queue the test fills
// (cancelled once the queue is empty).

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialog.h"

namespace tolvani::platform::fakes {

class ScriptedFileDialog : public FileDialog {
 public:
  struct Asked {
    std::string title;
    std::vector<FileFilter> filters;
  };

  std::optional<std::string> openFile(const std::string& title,
                                      std::span<const FileFilter> filters) override {
    asked.push_back({title, {filters.begin(), filters.end()}});
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
  }

  // nullopt: the user cancels.
  std::deque<std::optional<std::string>> answers;
  std::vector<Asked> asked;
};

}  // namespace tolvani::platform::fakes
