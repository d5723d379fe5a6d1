/*
 * Checks the platform file helpers in a temporary folder. fullPath turns a relative name with
 * slashes or backslashes into a full path from the working directory. isSafePictureName refuses
 * names that could reach outside a folder. Three helpers find, remove or thin out the spellings of
 * a file name that differ only in letter case.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  // Tests that change the working directory get it put back, so later tests resolve names from
  // where they began.
  void TearDown() override { fs::current_path(previous); }
  void touch(const std::string& name) { std::ofstream(dir / name) << name; }

  tests::TempFolder temp{"tolvani-files"};
  // Members start in declaration order, so temp exists before dir refers to its path, and previous
  // is read before any test changes directory.
  const fs::path& dir = temp.path();
  const fs::path previous = fs::current_path();
};

TEST_F(FilesTest, FullPathResolvesAgainstTheCurrentDirectory) {
  fs::current_path(dir);
  const std::string base = fs::current_path().string();
  struct Case {
    const char* relative;
    std::string expected;
  };
  // Backslashes count as separators and "." and ".." are folded away. An absolute path passes
  // unchanged, and an empty name gives an empty string.
  const Case cases[] = {
      {"Belegung.qmb", base + "/Belegung.qmb"},
      {"Beschreibung\\Startfenster.htm", base + "/Beschreibung/Startfenster.htm"},
      {"a/../b\\.\\c.txt", base + "/b/c.txt"},
      {"/etc/x", "/etc/x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fullPath(c.relative), c.expected) << c.relative;
  // From the root, the result is "/Belegung.qmb" with no doubled slash.
  fs::current_path("/");
  EXPECT_EQ(fullPath("Belegung.qmb"), "/Belegung.qmb");
}

TEST(IsSafePictureName, RefusesNamesThatReachOutsideTheFolder) {
  for (const std::string name : {"Flug", "O'Neil", "Über Land", "a.b", ".hidden", ""})
    EXPECT_TRUE(isSafePictureName(name)) << name;
  // Any slash, backslash, pair of dots in a row or NUL byte is refused, while a single leading dot
  // is accepted.
  for (const std::string& name :
       {std::string("a/b"), std::string("a\\b"), std::string(".."), std::string("x..y"),
        std::string("../Flug"), std::string("a\0b", 3)})
    EXPECT_FALSE(isSafePictureName(name)) << name;
}

TEST_F(FilesTest, FindsPicturesWithoutRegardToLetterCase) {
  touch("Flug0L.BMP");
  touch("Übung1R.bmp");
  touch("Flug0R.bmp");
  EXPECT_EQ(findCaseInsensitive(dir, "flug0l.bmp"), dir / "Flug0L.BMP");
  EXPECT_EQ(findCaseInsensitive(dir, "üBUNG1r.BMP"), dir / "Übung1R.bmp");
  EXPECT_EQ(findCaseInsensitive(dir, "Flug1L.bmp"), std::nullopt);
  EXPECT_EQ(findCaseInsensitive(dir / "missing", "Flug0L.BMP"), std::nullopt);
  // Two spellings of one picture: the exact one wins, else the first by name.
  touch("flug0l.bmp");
  EXPECT_EQ(findCaseInsensitive(dir, "flug0l.bmp"), dir / "flug0l.bmp");
  // Both Flug0L.BMP and flug0l.bmp match and neither matches exactly; upper-case F sorts first by
  // byte value.
  EXPECT_EQ(findCaseInsensitive(dir, "FLUG0L.bmp"), dir / "Flug0L.BMP");
  // A folder is no picture.
  fs::create_directory(dir / "Auto0L.bmp");
  EXPECT_EQ(findCaseInsensitive(dir, "auto0l.bmp"), std::nullopt);
}

TEST_F(FilesTest, RemovesEverySpellingAndNothingElse) {
  for (const char* name : {"Flug0L.bmp", "FLUG0L.BMP", "Flug0R.bmp", "Flug20L.bmp"}) touch(name);
  fs::create_directory(dir / "fLuG0L.bmp");
  // Two files match, while the folder of the same name and the other names stay.
  EXPECT_EQ(removeCaseInsensitive(dir, "flug0L.bmp"), 2);
  EXPECT_FALSE(fs::exists(dir / "Flug0L.bmp"));
  EXPECT_FALSE(fs::exists(dir / "FLUG0L.BMP"));
  EXPECT_TRUE(fs::exists(dir / "Flug0R.bmp"));
  EXPECT_TRUE(fs::exists(dir / "Flug20L.bmp"));
  EXPECT_TRUE(fs::is_directory(dir / "fLuG0L.bmp"));
  EXPECT_EQ(removeCaseInsensitive(dir, "flug0L.bmp"), 0);
  EXPECT_EQ(removeCaseInsensitive(dir / "missing", "Flug0R.bmp"), 0);
}

TEST_F(FilesTest, RemovesTheOtherSpellingsButKeepsTheGivenOne) {
  for (const char* name : {"Flug0L.BMP", "flug0l.bmp", "FLUG0L.bmp", "Flug0R.BMP"}) touch(name);
  // The two other spellings go, while Flug0L.BMP and the different name Flug0R.BMP stay. A missing
  // folder still returns true.
  EXPECT_TRUE(removeCaseVariants(dir, "Flug0L.BMP"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Flug0L.BMP", "Flug0R.BMP"}));
  EXPECT_TRUE(removeCaseVariants(dir / "missing", "Flug0L.BMP"));
}

}  // namespace
}  // namespace tolvani::platform
