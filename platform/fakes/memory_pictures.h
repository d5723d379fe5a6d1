#pragma once
// Picture files kept in memory, named and matched as the real files are; a
// test can look at them, put pictures in, and make every write fail.

#include <map>

#include "platform/pictures.h"

namespace tolvani::platform::fakes {

class MemoryPictures : public PictureFiles {
 public:
  Image read(const std::filesystem::path& folder, const std::string& fileName) override;
  bool write(const std::filesystem::path& folder, const std::string& fileName,
             const Image& picture) override;

  // The pictures by folder / file name, in the spelling they were written with.
  std::map<std::filesystem::path, Image> files;
  // False makes every write fail, as a missing or read-only folder does.
  bool writable = true;
};

}  // namespace tolvani::platform::fakes
