#pragma once
// Files opened through the desktop's handlers, as a file URL: no shell is involved.

#include "platform/file_opener.h"

namespace tolvani::platform {

class QtFileOpener : public FileOpener {
 public:
  bool open(const std::string& path) override;
};

}  // namespace tolvani::platform
