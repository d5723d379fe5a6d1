#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace tolvani::platform {

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Closes a descriptor however the scope is left.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

void writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("write");
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) fail("fsync");
}

// Where the file system has no unnamed files: written under a name of its own beside path
// (which a kill can leave behind), then linked to path, which never replaces a file.
bool createNamed(const std::filesystem::path& folder, const std::filesystem::path& path,
                 std::string_view contents) {
  std::random_device random;
  std::string temp;
  Descriptor file;
  do {
    temp = (folder / ("." + path.filename().string() + "." + std::to_string(random()))).string();
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (file.fd < 0 && errno == EEXIST);
  if (file.fd < 0) fail("open");
  // The name of its own goes however this ends.
  struct Unlink {
    const std::string& name;
    ~Unlink() { ::unlink(name.c_str()); }
  } unlink{temp};
  writeAll(file.fd, contents);
  if (::link(temp.c_str(), path.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  fail("link");
}

}  // namespace

bool createWholeFile(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  Descriptor file{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)};
  if (file.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    if (!createNamed(folder, path, contents)) return false;
  } else {
    if (file.fd < 0) fail("open");
    writeAll(file.fd, contents);
    // Linking the open file by its name under /proc needs no privilege, as linking the
    // descriptor itself would.
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) return false;
      fail("linkat");
    }
  }
  // The name itself outlasts a crash; a folder that cannot be synced changes nothing.
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace tolvani::platform
