#pragma once
// A new file that nobody ever sees half-written.

#include <filesystem>
#include <string_view>

namespace tolvani::platform {

// Creates the file path holding contents, whole or not at all: the contents are written and
// synced with no name, or under a name of their own beside path, and only then does the file
// take path, so a kill or a crash at any moment leaves no file or the whole one. Where the
// file system has neither hard links nor a rename that refuses to replace (FAT through FUSE),
// an empty file holds path for the instant before the whole one is renamed onto it, and a
// kill in that instant leaves it empty. What a kill leaves under a name of its own is removed
// by the next call that needs one. A file that has the name already, or takes it meanwhile,
// is left as it is, and the result is false. Throws std::system_error when the file cannot
// be made.
bool createWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace tolvani::platform
