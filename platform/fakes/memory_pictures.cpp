#include "platform/fakes/memory_pictures.h"

#include "platform/files.h"

namespace tolvani::platform::fakes {

namespace {

namespace fs = std::filesystem;

// Same folder, and names equal but for letter case; a folder written with or
// without its closing "/" is the same folder.
bool sameFile(const fs::path& a, const fs::path& b) {
  return a.parent_path() == b.parent_path() &&
         sameNameIgnoringCase(a.filename().string(), b.filename().string());
}

}  // namespace

Image MemoryPictures::read(const fs::path& folder, const std::string& fileName) {
  if (!isSafePictureName(fileName)) return {};
  const fs::path wanted = folder / fileName;
  // The exact spelling wins, otherwise the first match in name order.
  for (const auto& [file, picture] : files)
    if (file.parent_path() == wanted.parent_path() && file.filename() == wanted.filename())
      return picture;
  for (const auto& [file, picture] : files)
    if (sameFile(file, wanted)) return picture;
  return {};
}

bool MemoryPictures::write(const fs::path& folder, const std::string& fileName,
                           const Image& picture) {
  if (!writable || !isSafePictureName(fileName) || picture.empty()) return false;
  const fs::path wanted = folder / fileName;
  std::erase_if(files, [&](const auto& entry) { return sameFile(entry.first, wanted); });
  files[wanted] = picture;
  return true;
}

}  // namespace tolvani::platform::fakes
