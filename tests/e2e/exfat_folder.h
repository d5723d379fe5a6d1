#pragma once
// A folder on an exFAT file system of its own, as a USB stick or a memory card brings it: an
// image made by mkfs.exfat and mounted through FUSE by mount.exfat-fuse, which, run as root,
// reads a block device: a loop device over the image. Such a folder has no hard links and no
// unnamed files, and through FUSE no rename that refuses to replace either. The tools come
// from scripts/install-deps.sh; the mount needs root, as the tests run.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/program_driver.h"
#include "tests/support/temp_folder.h"

namespace tolvani::e2e {

class ExfatFolder {
 public:
  // size: the file system's size, enough for the program with its symbols unless a test
  // asks for less. Throws std::runtime_error with the tools' output when the folder cannot be made.
  explicit ExfatFolder(std::uintmax_t size = kSize) {
    const std::filesystem::path image = temp_.path() / "stick.img";
    std::ofstream{image};
    std::filesystem::resize_file(image, size);
    runTool({"/usr/sbin/mkfs.exfat", image.string()});
    std::filesystem::create_directory(path_);
    std::string device = runTool({"/sbin/losetup", "--find", "--show", image.string()});
    device.erase(device.find_last_not_of('\n') + 1);
    const CommandResult mount = runCommand({"/sbin/mount.exfat-fuse", device, path_.string()});
    // The loop device goes by itself once the file system lets go of it.
    runCommand({"/sbin/losetup", "--detach", device});
    if (mount.status != 0) throw std::runtime_error("mount.exfat-fuse failed:\n" + mount.output);
  }
  ~ExfatFolder() {
    if (runCommand({"/bin/umount", path_.string()}).status != 0)
      runCommand({"/bin/umount", "--lazy", path_.string()});
  }
  ExfatFolder(const ExfatFolder&) = delete;
  ExfatFolder& operator=(const ExfatFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static constexpr std::uintmax_t kSize = 128u << 20;

  // Runs a tool to its end; its output.
  static std::string runTool(const std::vector<std::string>& argv) {
    const CommandResult result = runCommand(argv);
    if (result.status != 0) throw std::runtime_error(argv[0] + " failed:\n" + result.output);
    return result.output;
  }

  tests::TempFolder temp_{"tolvani-exfat"};
  std::filesystem::path path_ = temp_.path() / "stick";
};

}  // namespace tolvani::e2e
