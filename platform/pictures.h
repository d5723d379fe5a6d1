#pragma once
// Picture files in one folder, named without regard to letter case: a read finds
// any spelling, a write leaves exactly one file of that name behind.

#include <filesystem>
#include <string>

#include "platform/image.h"

namespace tolvani::platform {

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // The picture in the file of folder whose name matches fileName (the exact
  // spelling wins). An empty image when there is none, it cannot be read, or
  // fileName is no plain name (isSafePictureName).
  virtual Image read(const std::filesystem::path& folder, const std::string& fileName) = 0;
  // Writes picture as a bitmap at its full size to folder/fileName and removes
  // the files whose names differ from it only by case. False, and the old file
  // untouched, when the picture is empty, fileName is no plain name, or the
  // folder cannot take the file; false too when a case variant stays behind.
  virtual bool write(const std::filesystem::path& folder, const std::string& fileName,
                     const Image& picture) = 0;
};

}  // namespace tolvani::platform
