#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace tolvani::platform {

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Whether the last call failed because the file system does not offer what it asked for
// (an unnamed file, a hard link, a rename that refuses to replace), not because this file
// could not be made: FAT and exFAT, through the kernel or through FUSE, and many shares.
bool refused() {
  return errno == EOPNOTSUPP || errno == EISDIR || errno == EPERM || errno == EINVAL ||
         errno == ENOSYS;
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

// How an attempt to make the file ended.
enum class Outcome { Made, Taken, Refused };

// Written while the file has no name, then linked to path, which never replaces a file.
// Linking the open file by its name under /proc needs no privilege, as linking the
// descriptor itself would; where /proc is not mounted (some containers and chroots), that
// name is not there, and the file is written under a name of its own instead.
Outcome makeUnnamed(const std::filesystem::path& folder, const std::filesystem::path& path,
                    std::string_view contents) {
  Descriptor file{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)};
  if (file.fd < 0) {
    if (refused()) return Outcome::Refused;
    fail("open");
  }
  writeAll(file.fd, contents);
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return Outcome::Made;
  if (errno == EEXIST) return Outcome::Taken;
  if (refused() || errno == ENOENT) return Outcome::Refused;
  fail("linkat");
}

// The names of their own that files for path are written under: "." + its name + "." +
// a number, which never ends in path's name.
std::string ownNamePrefix(const std::filesystem::path& path) {
  return "." + path.filename().string() + ".";
}

// Whether fd, just made under name, is locked and still has that name: a lock taken before
// removeLeftovers took it, on a file that the cleanup has not removed.
bool lockedUnder(int fd, const std::string& name) {
  while (::flock(fd, LOCK_EX) != 0) {
    // Where nothing can be locked, nothing is removed for being unlocked.
    if (errno != EINTR) return true;
  }
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Removes the files that calls for path cut short by a kill left under names of their own.
// A call that runs holds a lock on its file, and a kill lets go of it.
void removeLeftovers(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const std::string prefix = ownNamePrefix(path);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
      continue;
    Descriptor file{::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (file.fd >= 0 && ::flock(file.fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
  }
}

// Written under a name of its own beside path, then given path by the first way the file
// system offers: a hard link or a rename that refuses to replace, either of which never
// replaces a file. Where neither is offered, an empty file made only if the name is free
// holds the name until the whole one is renamed onto it: a file that another program makes
// meanwhile is never replaced, and a kill in that instant leaves the empty file, which holds
// nothing. What a kill leaves under a name of its own goes with the next call.
bool makeNamed(const std::filesystem::path& folder, const std::filesystem::path& path,
               std::string_view contents) {
  removeLeftovers(folder, path);
  std::random_device random;
  std::string temp;
  Descriptor file;
  do {
    temp = (folder / (ownNamePrefix(path) + std::to_string(random()))).string();
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd >= 0 && !lockedUnder(file.fd, temp)) {
      // Another call's cleanup took it for a leftover: a new name.
      ::close(std::exchange(file.fd, -1));
      errno = EEXIST;
    }
  } while (file.fd < 0 && errno == EEXIST);
  if (file.fd < 0) fail("open");
  // The name of its own goes however this ends, unless it became path.
  struct Unlink {
    const std::string& name;
    bool renamed = false;
    ~Unlink() {
      if (!renamed) ::unlink(name.c_str());
    }
  } unlink{temp};
  writeAll(file.fd, contents);

  if (::link(temp.c_str(), path.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  if (!refused()) fail("link");

  unlink.renamed =
      ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
  if (unlink.renamed) return true;
  if (errno == EEXIST) return false;
  if (!refused()) fail("renameat2");

  // Closed at once: a file open while another is renamed onto it can linger under FUSE.
  const int claim = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (claim < 0) {
    if (errno == EEXIST) return false;
    fail("open");
  }
  ::close(claim);
  unlink.renamed = ::rename(temp.c_str(), path.c_str()) == 0;
  // A failed rename leaves the empty file: it may no longer be this one to remove.
  if (!unlink.renamed) fail("rename");
  return true;
}

}  // namespace

bool createWholeFile(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const Outcome unnamed = makeUnnamed(folder, path, contents);
  if (unnamed == Outcome::Taken) return false;
  if (unnamed == Outcome::Refused && !makeNamed(folder, path, contents)) return false;
  // The name itself outlasts a crash; a folder that cannot be synced changes nothing.
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace tolvani::platform
