#pragma once
// File names as the store and the zone editors use them: relative names made
// absolute against the current directory, and picture files whose names match
// without regard to letter case although Linux file names do not.

#include <filesystem>
#include <optional>
#include <string>

namespace tolvani::platform {

// The full path of relative, resolved against the current directory; "\" in
// relative counts as "/". Empty when the name cannot be resolved.
std::string fullPath(const std::string& relative);

// False when a scheme name could reach outside the picture folder as part of a
// file name: it holds "/", "\", NUL or "..".
bool isSafePictureName(const std::string& schemeName);

// True when the two file names are equal without regard to letter case (ASCII
// and the Latin-1 letters, umlauts included).
bool sameNameIgnoringCase(const std::string& a, const std::string& b);

// The file in folder whose name equals fileName without regard to letter case
// (as sameNameIgnoringCase); the exact spelling wins,
// otherwise the first match in name order. Empty when there is none or the
// folder cannot be read.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& folder,
                                                         const std::string& fileName);

// Deletes every file in folder whose name equals fileName without regard to
// letter case. A file that cannot be deleted is passed over. Returns how many went.
int removeCaseInsensitive(const std::filesystem::path& folder, const std::string& fileName);

// Deletes the files in folder whose names differ from fileName only by letter
// case; fileName itself stays. False when one of them could not be deleted.
bool removeCaseVariants(const std::filesystem::path& folder, const std::string& fileName);

}  // namespace tolvani::platform
