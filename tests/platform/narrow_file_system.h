#pragma once
// One folder of this test program on a file system that offers fewer ways to give a written
// file its name: the C library calls for paths in that folder fail as those of FAT, exFAT or
// a share do, and those through /proc as where it is not mounted. The calls are caught in this program itself (narrow_file_system.cpp defines
// them), so the code under test meets them as it would meet the real file system.

#include <filesystem>
#include <functional>
#include <utility>

namespace tolvani::tests {

// What the file system offers besides files with names and a rename that replaces.
struct Offers {
  bool unnamedFiles = true;  // open with O_TMPFILE
  bool hardLinks = true;     // link and linkat
  bool noReplace = true;     // renameat2 with RENAME_NOREPLACE
  bool proc = true;          // /proc mounted, so that a file is reached by /proc/self/fd/N
};

class NarrowFileSystem {
 public:
  NarrowFileSystem(std::filesystem::path folder, Offers offers);
  ~NarrowFileSystem();
  NarrowFileSystem(const NarrowFileSystem&) = delete;
  NarrowFileSystem& operator=(const NarrowFileSystem&) = delete;

  // Runs step once, when the contents of a file are next synced: after they are written,
  // before the file takes its name.
  void onSync(std::function<void()> step) { onSync_ = std::move(step); }

  enum class Way { UnnamedFile, HardLink, NoReplaceRename, Proc };
  // The errno with which the file system refuses way for path (the folder of an unnamed
  // file, the name under /proc, the new name otherwise), as FAT through FUSE does, or a
  // system without /proc; 0 when it offers it.
  int refusal(Way way, const std::filesystem::path& path) const;
  // Takes the step given to onSync, which runs only once.
  std::function<void()> takeSyncStep() { return std::exchange(onSync_, {}); }

 private:
  std::filesystem::path folder_;
  Offers offers_;
  std::function<void()> onSync_;
};

}  // namespace tolvani::tests
