/*
 * Resolves typed file names to absolute paths, and finds or deletes files in a folder by a name
 * compared without regard to letter case. matches lists the candidates through foldCase, and the
 * find and remove functions choose among them.
 */
#include "platform/files.h"

#include <algorithm>
#include <vector>

namespace tolvani::platform {

namespace fs = std::filesystem;

namespace {

// Folds the letters whose case Windows ignores in file names that users type:
// ASCII and the Latin-1 capitals (UTF-8 "\xC3\x80".."\xC3\x9E" except the sign ×).
std::string foldCase(const std::string& name) {
  std::string out = name;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto next = static_cast<unsigned char>(out[i + 1]);
      // A capital's second byte gains 0x20, so 0x84 becomes 0xA4. The lead byte 0xC3 is shared by
      // capitals and small letters and stays as it is, and i skips the byte just handled.
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

// Files (not folders) in folder whose names fold to the same text as fileName, in name order.
std::vector<fs::path> matches(const fs::path& folder, const std::string& fileName) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // On an error, is_directory reports false, so an entry whose type cannot be read counts as a
    // file; an iteration error ends the list with what was found so far.
    if (it->is_directory(typeError)) continue;
    if (sameNameIgnoringCase(it->path().filename().string(), fileName)) out.push_back(it->path());
  }
  // Sorting makes name order, and so the choice findCaseInsensitive makes, independent of the
  // directory's own order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::string fullPath(const std::string& relative) {
  if (relative.empty()) return {};
  std::string name = relative;
  std::replace(name.begin(), name.end(), '\\', '/');
  std::error_code ec;
  const fs::path full = fs::absolute(fs::path(name), ec);
  if (ec) return {};
  // lexically_normal drops "." parts and resolves ".." parts, so "a/./b/../c" becomes "a/c" under
  // the current directory.
  return full.lexically_normal().string();
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  return foldCase(a) == foldCase(b);
}

bool isSafePictureName(const std::string& schemeName) {
  // The string is built with length 3 so the NUL is one of the searched characters; a plain
  // literal would end before it.
  return schemeName.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         schemeName.find("..") == std::string::npos;
}

std::optional<fs::path> findCaseInsensitive(const fs::path& folder, const std::string& fileName) {
  const std::vector<fs::path> found = matches(folder, fileName);
  if (found.empty()) return std::nullopt;
  for (const auto& p : found)
    if (p.filename() == fileName) return p;
  return found.front();
}

int removeCaseInsensitive(const fs::path& folder, const std::string& fileName) {
  int removed = 0;
  for (const auto& p : matches(folder, fileName)) {
    std::error_code ec;
    if (fs::remove(p, ec)) ++removed;
  }
  return removed;
}

bool removeCaseVariants(const fs::path& folder, const std::string& fileName) {
  bool allGone = true;
  for (const auto& p : matches(folder, fileName)) {
    if (p.filename() == fileName) continue;
    std::error_code ec;
    fs::remove(p, ec);
    // Only a reported error counts. A file already gone makes remove return false with no error
    // and leaves allGone true.
    if (ec) allGone = false;
  }
  return allGone;
}

}  // namespace tolvani::platform
