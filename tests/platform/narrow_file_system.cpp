/*
 * Replaces open, link, linkat, renameat2 and fsync for the whole test program. Each one asks the
 * single active NarrowFileSystem whether to fail with its errno, and then calls the C library's
 * own function, found through dlsym with RTLD_NEXT. With no instance active, every call passes
 * straight through. fsync of a regular file also runs, once, the step given to onSync.
 */
#include "tests/platform/narrow_file_system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace tolvani::tests {

namespace {

// The one instance the wrappers consult; the constructor sets it and the destructor clears it.
NarrowFileSystem* active = nullptr;

// The C library's own function of that name.
template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Whether the active file system refuses way for path; sets errno when it does.
bool refuses(NarrowFileSystem::Way way, const char* path) {
  if (active == nullptr || path == nullptr) return false;
  const int error = active->refusal(way, path);
  if (error == 0) return false;
  errno = error;
  return true;
}

}  // namespace

NarrowFileSystem::NarrowFileSystem(std::filesystem::path folder, Offers offers)
    : folder_(std::move(folder)), offers_(offers) {
  // A second instance is refused, since every wrapper reads this one pointer.
  if (active != nullptr) throw std::logic_error("NarrowFileSystem: one at a time");
  active = this;
}

NarrowFileSystem::~NarrowFileSystem() { active = nullptr; }

int NarrowFileSystem::refusal(Way way, const std::filesystem::path& path) const {
  switch (way) {
    case Way::UnnamedFile:
      // For an unnamed file the path is the folder passed to open, so it is compared with the
      // folder itself; links and renames compare the parent folder of the new name.
      return path == folder_ && !offers_.unnamedFiles ? EOPNOTSUPP : 0;
    case Way::HardLink:
      return path.parent_path() == folder_ && !offers_.hardLinks ? EPERM : 0;
    case Way::NoReplaceRename:
      return path.parent_path() == folder_ && !offers_.noReplace ? EINVAL : 0;
    case Way::Proc:
      return path.string().starts_with("/proc/") && !offers_.proc ? ENOENT : 0;
  }
  return 0;
}

}  // namespace tolvani::tests

using tolvani::tests::active;
using tolvani::tests::next;
using tolvani::tests::refuses;
using Way = tolvani::tests::NarrowFileSystem::Way;

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument is passed only with O_CREAT or O_TMPFILE. O_TMPFILE includes the O_DIRECTORY
  // bit, so the whole mask is compared, and a plain O_DIRECTORY open does not count.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if ((flags & O_TMPFILE) == O_TMPFILE && refuses(Way::UnnamedFile, path)) return -1;
  // The real function is looked up once and kept in a static.
  static auto* real = next<int(const char*, int, ...)>("open");
  return real(path, flags, mode);
}

int link(const char* from, const char* to) {
  if (refuses(Way::HardLink, to)) return -1;
  static auto* real = next<int(const char*, const char*)>("link");
  return real(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  // A link made from a path under /proc is refused when /proc is marked as absent.
  if (refuses(Way::Proc, from) || refuses(Way::HardLink, to)) return -1;
  static auto* real = next<int(int, const char*, int, const char*, int)>("linkat");
  return real(fromFolder, from, toFolder, to, flags);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if ((flags & RENAME_NOREPLACE) != 0 && refuses(Way::NoReplaceRename, to)) return -1;
  static auto* real = next<int(int, const char*, int, const char*, unsigned)>("renameat2");
  return real(fromFolder, from, toFolder, to, flags);
}

int fsync(int fd) {
  struct stat s {};
  // Only regular files count, so syncing a folder does not use up the step; takeSyncStep empties
  // it, so the step runs once.
  if (active != nullptr && ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode)) {
    if (auto step = active->takeSyncStep()) step();
  }
  static auto* real = next<int(int)>("fsync");
  return real(fd);
}

}  // extern "C"
