#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

std::string inhalt(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> namen(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  return out;
}

class WholeFileTest : public ::testing::Test {
 protected:
  tests::TempFolder temp{"tolvani-ganz"};
  const fs::path& dir = temp.path();
};

TEST_F(WholeFileTest, MakesTheFileWithItsContentsAndNothingBeside) {
  std::string daten(300000, '\0');
  for (std::size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(createWholeFile(dir / "neu.qmb", daten));
  EXPECT_EQ(inhalt(dir / "neu.qmb"), daten);
  EXPECT_EQ(namen(dir), std::vector<std::string>{"neu.qmb"});
  // A new file gets what any new file of the user gets.
  const mode_t maske = ::umask(022);
  ::umask(maske);
  struct stat s {};
  ASSERT_EQ(::stat((dir / "neu.qmb").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0666 & ~maske);
}

TEST_F(WholeFileTest, LeavesAFileOfTheNameAsItIs) {
  for (const std::string alt : {"", "älter"}) {
    SCOPED_TRACE(alt);
    std::ofstream(dir / "da.qmb") << alt;
    EXPECT_FALSE(createWholeFile(dir / "da.qmb", "neu"));
    EXPECT_EQ(inhalt(dir / "da.qmb"), alt);
    EXPECT_EQ(namen(dir), std::vector<std::string>{"da.qmb"});
  }
}

TEST_F(WholeFileTest, AFolderThatIsNotThereIsAnError) {
  EXPECT_THROW(createWholeFile(dir / "fehlt" / "neu.qmb", "neu"), std::system_error);
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
}

}  // namespace
}  // namespace tolvani::platform
