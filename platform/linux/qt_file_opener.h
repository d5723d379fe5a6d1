#pragma once
// Files opened by the desktop's opener, xdg-open, started with the file's URL as its one
// argument (no shell is involved) and watched until it ends, so that its failure is seen.

#include <QObject>

#include "platform/file_opener.h"

namespace tolvani::platform {

class QtFileOpener : public FileOpener {
 public:
  QtFileOpener() = default;
  // An opener still running ends with the program; what it started (a browser) stays.
  ~QtFileOpener() override;
  QtFileOpener(const QtFileOpener&) = delete;
  QtFileOpener& operator=(const QtFileOpener&) = delete;

  void open(const std::string& path, std::function<void()> failed) override;

 private:
  // The parent of the openers still running.
  QObject running_;
};

}  // namespace tolvani::platform
