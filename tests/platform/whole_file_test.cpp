/*
 * Tests createWholeFile, which must make a file holding exactly the given bytes. It returns false
 * and leaves things alone when the name is already taken, and it throws std::system_error when the
 * folder is missing. Each test repeats over kFileSystems. In each pass a tests::NarrowFileSystem
 * on the temporary folder withholds unnamed files, hard links, a rename that refuses to replace,
 * or /proc, so every route to the name is exercised. The helpers read a file back and list the
 * folder, to prove no helper file is left beside the result.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tests/platform/narrow_file_system.h"
#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;
using tests::Offers;

std::string contents(const fs::path& path) {
  // Binary mode returns zero bytes and line ends unchanged. A missing file reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> out;
  // Names come in directory order, unsorted; the test with several expected names sorts both
  // lists.
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  return out;
}

// The file systems a file is made on: each offers one way fewer to name a file.
struct FileSystem {
  const char* name;
  Offers offers;
};
// Fields not named keep their defaults. The first entry sets none and is the one the killed-call
// test skips.
const FileSystem kFileSystems[] = {
    {"every way", {}},
    {"no unnamed files", {.unnamedFiles = false}},
    {"unnamed files that cannot be linked", {.hardLinks = false}},
    {"no hard links, as FAT through the kernel", {.unnamedFiles = false, .hardLinks = false}},
    {"no hard links nor a rename that refuses to replace, as FAT through FUSE",
     {.unnamedFiles = false, .hardLinks = false, .noReplace = false}},
    {"unnamed files, but no /proc to link them through", {.proc = false}},
};

class WholeFileTest : public ::testing::Test {
 protected:
  tests::TempFolder temp{"tolvani-ganz"};
  // dir refers into temp, which is declared first, so the folder exists before dir is used.
  const fs::path& dir = temp.path();
};

TEST_F(WholeFileTest, MakesTheFileWithItsContentsAndNothingBeside) {
  std::string data(300000, '\0');
  // The i*7 pattern wraps through every byte value including zero; i=37 gives 259, stored as 3.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  // The mask can only be read by setting it, so it is set and at once restored, keeping the user's
  // value.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  for (const auto& fileSystem : kFileSystems) {
    SCOPED_TRACE(fileSystem.name);
    tests::NarrowFileSystem narrow(dir, fileSystem.offers);
    ASSERT_TRUE(createWholeFile(dir / "neu.qmb", data));
    EXPECT_EQ(contents(dir / "neu.qmb"), data);
    EXPECT_EQ(names(dir), std::vector<std::string>{"neu.qmb"});
    // A new file gets what any new file of the user gets.
    struct stat s {};
    ASSERT_EQ(::stat((dir / "neu.qmb").c_str(), &s), 0);
    // With mask 022 the expected mode is 0666 & ~022 = 0644.
    EXPECT_EQ(s.st_mode & 0777, 0666 & ~mask);
    // Clears the name so the next file system starts from an empty folder.
    fs::remove(dir / "neu.qmb");
  }
}

TEST_F(WholeFileTest, LeavesAFileOfTheNameAsItIs) {
  for (const auto& fileSystem : kFileSystems) {
    // Both an empty file and a non-empty one with a multibyte name count as taken.
    for (const std::string old : {"", "älter"}) {
      SCOPED_TRACE(std::string(fileSystem.name) + ", \"" + old + "\"");
      tests::NarrowFileSystem narrow(dir, fileSystem.offers);
      std::ofstream(dir / "da.qmb") << old;
      EXPECT_FALSE(createWholeFile(dir / "da.qmb", "neu"));
      EXPECT_EQ(contents(dir / "da.qmb"), old);
      EXPECT_EQ(names(dir), std::vector<std::string>{"da.qmb"});
    }
  }
}

TEST_F(WholeFileTest, LeavesAFileThatTakesTheNameWhileTheContentsAreWrittenAsItIs) {
  for (const auto& fileSystem : kFileSystems) {
    SCOPED_TRACE(fileSystem.name);
    fs::remove(dir / "neu.qmb");
    tests::NarrowFileSystem narrow(dir, fileSystem.offers);
    // The hook runs when the contents are synced, so another file takes the name before the call
    // publishes its own. The call must fail and keep that file.
    narrow.onSync([&] { std::ofstream(dir / "neu.qmb") << "fremd"; });
    EXPECT_FALSE(createWholeFile(dir / "neu.qmb", "eigen"));
    EXPECT_EQ(contents(dir / "neu.qmb"), "fremd");
    EXPECT_EQ(names(dir), std::vector<std::string>{"neu.qmb"});
  }
}

TEST_F(WholeFileTest, WhereFilesAreWrittenUnderANameOfTheirOwnWhatAKilledCallLeftGoes) {
  for (const auto& fileSystem : kFileSystems) {
    // With unnamed files, links and /proc all offered, no named helper file is written, so nothing
    // is left over.
    if (fileSystem.offers.unnamedFiles && fileSystem.offers.hardLinks && fileSystem.offers.proc)
      continue;
    SCOPED_TRACE(fileSystem.name);
    tests::NarrowFileSystem narrow(dir, fileSystem.offers);
    // These names resemble a helper name but differ in dot, base name or suffix, so they must
    // stay.
    const std::vector<std::string> others{".neu.qmb.12a", "neu.qmb.3", ".neu.qmb.", ".alt.qmb.4"};
    for (const auto& name : others) std::ofstream(dir / name) << "anderes";
    // An unlocked leftover, like one a killed call leaves, is expected to be removed.
    std::ofstream(dir / ".neu.qmb.1") << "halb";
    // A call that still writes holds its file.
    std::ofstream(dir / ".neu.qmb.2") << "halb";
    const int running = ::open((dir / ".neu.qmb.2").c_str(), O_RDONLY | O_CLOEXEC);
    // The exclusive flock marks the file as in use by a running call, so it must survive.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_TRUE(createWholeFile(dir / "neu.qmb", "neu"));
    ::close(running);
    std::vector<std::string> left = others;
    // Expected: the lookalikes, the locked file and the new file, without .neu.qmb.1.
    left.insert(left.end(), {".neu.qmb.2", "neu.qmb"});
    std::vector<std::string> seen = names(dir);
    std::sort(left.begin(), left.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, left);
    // Empties the folder so that the next pass starts clean.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
  }
}

TEST_F(WholeFileTest, AFolderThatIsNotThereIsAnError) {
  for (const auto& fileSystem : kFileSystems) {
    SCOPED_TRACE(fileSystem.name);
    // The narrowed folder does not exist; the call must throw and must not create it.
    tests::NarrowFileSystem narrow(dir / "fehlt", fileSystem.offers);
    EXPECT_THROW(createWholeFile(dir / "fehlt" / "neu.qmb", "neu"), std::system_error);
    EXPECT_FALSE(fs::exists(dir / "fehlt"));
  }
}

}  // namespace
}  // namespace tolvani::platform
