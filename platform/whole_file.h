#pragma once
// A new file that nobody ever sees half-written.

#include <filesystem>
#include <string_view>

namespace tolvani::platform {

// Creates the file path holding contents, whole or not at all: the contents are written and
// synced while the file has no name, and only then does it take its name, so a kill or a
// crash at any moment leaves no file or the whole one. A file that has the name already is
// left as it is, and the result is false. Throws std::system_error when the file cannot be made.
bool createWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace tolvani::platform
