#pragma once
// A new folder of its own under the system's temporary directory, removed with
// everything in it when the object goes. The random suffix keeps test processes
// that run at the same time, from one binary or several, out of each other's way.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tolvani::tests {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::random_device seed;
    do {
      path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(seed()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvani::tests
