#pragma once
// Keeps every file asked to be opened, in order, instead of opening it.

#include <string>
#include <vector>

#include "platform/file_opener.h"

namespace tolvani::platform::fakes {

class RecordingFileOpener : public FileOpener {
 public:
  void open(const std::string& path) override { opened.push_back(path); }

  std::vector<std::string> opened;
};

}  // namespace tolvani::platform::fakes
