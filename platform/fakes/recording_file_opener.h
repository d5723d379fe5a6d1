#pragma once
// Keeps every file asked to be opened, in order, instead of opening it. The desktop has an
// opener or not, as a test sets; a test ends a running opener in failure when it likes.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_opener.h"

namespace tolvani::platform::fakes {

class RecordingFileOpener : public FileOpener {
 public:
  void open(const std::string& path, std::function<void()> failed) override {
    opened.push_back(path);
    if (opens)
      running.push_back(std::move(failed));
    else
      failed();
  }

  // Ends the opener started first of those still running in failure.
  void fail() {
    auto failed = std::move(running.front());
    running.erase(running.begin());
    failed();
  }

  std::vector<std::string> opened;
  bool opens = true;
  // The failure reports of the openers still running, the first started first.
  std::vector<std::function<void()>> running;
};

}  // namespace tolvani::platform::fakes
