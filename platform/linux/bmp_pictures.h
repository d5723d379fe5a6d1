#pragma once
// Picture files read with Qt's image readers (any format Qt knows, whatever the
// ending) and written as Windows bitmaps through a temporary file, so that a
// failed write leaves the old picture whole.

#include "platform/pictures.h"

namespace tolvani::platform {

class BmpPictureFiles : public PictureFiles {
 public:
  Image read(const std::filesystem::path& folder, const std::string& fileName) override;
  bool write(const std::filesystem::path& folder, const std::string& fileName,
             const Image& picture) override;
};

}  // namespace tolvani::platform
