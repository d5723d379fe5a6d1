#pragma once
// A file or folder that nobody may write while the object lives, the superuser included:
// its write permissions go and, for a test run as root, whom permissions do not stop, it
// is marked immutable. Everything is put back afterwards, so the folder can be removed.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace tolvani::tests {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ignored;
    permissions_ = std::filesystem::status(path_, ignored).permissions();
    std::filesystem::permissions(path_,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove, ignored);
    if (geteuid() == 0) immutable_ = setImmutable(true);
  }
  ~ReadOnlyFile() {
    if (immutable_) setImmutable(false);
    std::error_code ignored;
    std::filesystem::permissions(path_, permissions_, ignored);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Whether the file can still be opened for writing: as root on a file system without
  // the immutable mark.
  bool writable() const {
    const int fd = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

 private:
  bool setImmutable(bool on) const {
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  std::filesystem::path path_;
  std::filesystem::perms permissions_ = std::filesystem::perms::none;
  bool immutable_ = false;
};

}  // namespace tolvani::tests
