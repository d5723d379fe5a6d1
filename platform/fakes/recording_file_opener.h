#pragma once
// Keeps every file asked to be opened, in order, instead of opening it, and answers as
// a test sets.

#include <string>
#include <vector>

#include "platform/file_opener.h"

namespace tolvani::platform::fakes {

class RecordingFileOpener : public FileOpener {
 public:
  bool open(const std::string& path) override {
    opened.push_back(path);
    return opens;
  }

  std::vector<std::string> opened;
  bool opens = true;
};

}  // namespace tolvani::platform::fakes
