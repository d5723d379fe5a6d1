// The bitmap files and the in-memory fake answer alike, so that tests built on
// the fake hold for the real files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fakes/memory_pictures.h"
#include "platform/linux/bmp_pictures.h"
#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

// Every pixel different, so that a flipped, shifted or scaled copy shows.
Image pattern(int width, int height, std::uint32_t seed) {
  // Each pixel is opaque: the top byte is forced to 0xff and the low 24 bits come from the wrapped
  // 32-bit sum shifted right by 8. For example, seed 7 at i 0 gives 0xff000000.
  Image out{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    out.pixels.push_back(0xff000000u | ((seed + static_cast<std::uint32_t>(i) * 2654435761u) >> 8));
  return out;
}

// Each typed test runs once on the real bitmap files and once on the in-memory fake, so both must
// give the same answers.
template <typename Files>
class PicturesTest : public ::testing::Test {
 protected:
  // The names of the files in the folder, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    // The fake has no folder to list, so its names come from its own files map. Sorting makes both
    // lists comparable.
    if constexpr (std::is_same_v<Files, fakes::MemoryPictures>) {
      for (const auto& entry : files.files) out.push_back(entry.first.filename());
    } else {
      for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path().filename());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  tests::TempFolder temp{"tolvani-pictures"};
  const fs::path dir = temp.path() / "";  // the picture folder is named with its closing "/"
  Files files;
};

using Backends = ::testing::Types<BmpPictureFiles, fakes::MemoryPictures>;
TYPED_TEST_SUITE(PicturesTest, Backends);

// Reading ignores case, while the stored file keeps the spelling that was written.
TYPED_TEST(PicturesTest, ReadsBackWhatItWroteAtFullSize) {
  const Image picture = pattern(1280, 1024, 7);
  ASSERT_TRUE(this->files.write(this->dir, "Flug0L.BMP", picture));
  EXPECT_EQ(this->files.read(this->dir, "Flug0L.BMP"), picture);
  EXPECT_EQ(this->files.read(this->dir, "flug0l.bmp"), picture);
  EXPECT_EQ(this->names(), std::vector<std::string>{"Flug0L.BMP"});
}

// Case is ignored for ü/Ü too. Three spellings of übung1r.bmp leave one file, carrying the last
// spelling and the last picture beside the separate L file.
TYPED_TEST(PicturesTest, AWriteReplacesEverySpellingOfTheName) {
  ASSERT_TRUE(this->files.write(this->dir, "übung1r.bmp", pattern(3, 2, 1)));
  ASSERT_TRUE(this->files.write(this->dir, "ÜBUNG1R.bmp", pattern(3, 2, 2)));
  ASSERT_TRUE(this->files.write(this->dir, "Übung1R.bmp", pattern(3, 2, 3)));
  ASSERT_TRUE(this->files.write(this->dir, "Übung1L.BMP", pattern(5, 4, 4)));
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Übung1L.BMP", "Übung1R.bmp"}));
  EXPECT_EQ(this->files.read(this->dir, "ÜBUNG1R.BMP"), pattern(3, 2, 3));
  EXPECT_EQ(this->files.read(this->dir, "übung1l.bmp"), pattern(5, 4, 4));
}

TYPED_TEST(PicturesTest, RefusesWhatNamesNoPlainFileOrIsNoPicture) {
  const Image picture = pattern(2, 2, 9);
  // Names that reach outside the folder or carry a separator or ".." are refused for both write
  // and read.
  for (const std::string name : {"../Flug0L.BMP", "a/Flug0L.BMP", "a\\Flug0L.BMP", "x..0L.BMP"}) {
    EXPECT_FALSE(this->files.write(this->dir, name, picture)) << name;
    EXPECT_TRUE(this->files.read(this->dir, name).empty()) << name;
  }
  EXPECT_FALSE(this->files.write(this->dir, "Flug0L.BMP", Image{}));
  // Two by two wants four pixels; one is given, so the write is refused and nothing appears in the
  // folder.
  EXPECT_FALSE(this->files.write(this->dir, "Flug0L.BMP", Image{2, 2, {0xff000000u}}));
  EXPECT_TRUE(this->names().empty());
  EXPECT_TRUE(this->files.read(this->dir, "Flug0L.BMP").empty());
}

// The real files only: what the fake has no notion of.
class BmpPictureFilesTest : public PicturesTest<BmpPictureFiles> {};

// A write into a missing subfolder fails without creating it. Neither that write nor an empty
// image's disturbs the picture already there.
TEST_F(BmpPictureFilesTest, AFailedWriteLeavesTheOldPicture) {
  const Image old = pattern(4, 4, 1);
  ASSERT_TRUE(files.write(dir, "Flug0L.BMP", old));
  EXPECT_FALSE(files.write(dir / "fehlt", "Flug0L.BMP", pattern(4, 4, 2)));
  EXPECT_FALSE(files.write(dir, "Flug0L.BMP", Image{}));
  EXPECT_EQ(files.read(dir, "Flug0L.BMP"), old);
  EXPECT_EQ(names(), std::vector<std::string>{"Flug0L.BMP"});
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
}

TEST_F(BmpPictureFilesTest, WritesAWindowsBitmapAndReadsNothingFromAnUnreadableFile) {
  ASSERT_TRUE(files.write(dir, "Flug0L.BMP", pattern(4, 4, 1)));
  char magic[2] = {};
  // A written file starts with the bitmap signature "BM".
  std::ifstream(dir / "Flug0L.BMP", std::ios::binary).read(magic, 2);
  EXPECT_EQ(std::string(magic, 2), "BM");

  // Text under a bitmap name, and a read from a missing folder, both give an empty image instead
  // of failing.
  std::ofstream(dir / "Flug0R.BMP") << "kein Bild";
  EXPECT_TRUE(files.read(dir, "Flug0R.BMP").empty());
  EXPECT_TRUE(files.read(dir / "fehlt", "Flug0L.BMP").empty());
}

}  // namespace
}  // namespace tolvani::platform
