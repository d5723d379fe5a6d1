/*
 * Tests that PfadeSetzen builds the help, database and picture paths of a ProgramState from the
 * working directory at the moment of the call. The fixture saves the working directory and
 * restores it in TearDown, because both tests change it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "store/program_state.h"
#include "store_fixture.h"

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;

class PathsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    previous = fs::current_path();
  }
  void TearDown() override { fs::current_path(previous); }
  fs::path previous;
};

TEST_F(PathsTest, ResolvesAgainstTheCurrentDirectoryNotTheProgramFolder) {
  fs::create_directory(dir / "Arbeit");
  fs::current_path(dir / "Arbeit");
  const std::string base = fs::current_path().string();
  ProgramState s;
  // The paths are fixed strings taken from the current directory, and the picture path keeps a
  // trailing separator.
  PfadeSetzen(s);
  EXPECT_EQ(s.HilfePfad, base + "/Beschreibung/Startfenster.htm");
  EXPECT_EQ(s.DatenbankPfad, base + "/Belegung.qmb");
  EXPECT_EQ(s.BilderPfad, base + "/Bilder/");
  // Fixed once set; nothing is created on the way.
  fs::current_path(dir);
  EXPECT_EQ(s.DatenbankPfad, base + "/Belegung.qmb");
  EXPECT_FALSE(fs::exists(base + "/Belegung.qmb"));
  EXPECT_FALSE(fs::exists(base + "/Bilder"));
}

TEST_F(PathsTest, AtTheRootThePictureFolderHasOneSeparator) {
  // At the root the paths start with a single separator rather than a doubled one.
  fs::current_path("/");
  ProgramState s;
  PfadeSetzen(s);
  EXPECT_EQ(s.HilfePfad, "/Beschreibung/Startfenster.htm");
  EXPECT_EQ(s.DatenbankPfad, "/Belegung.qmb");
  EXPECT_EQ(s.BilderPfad, "/Bilder/");
}

}  // namespace
}  // namespace tolvani::store
