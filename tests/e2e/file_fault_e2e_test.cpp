// Boxes about the scheme database and Gamepad.xml as the installed program shows them when a
// file cannot be written: a scheme database made read-only, and a folder on a full disk. Each
// box says in German what could not be done, what happened and what to do, before the system's
// own words (tests/store/database_test.cpp and tests/store/axis_file_test.cpp hold the texts);
// with TOLVANI_PICTURES naming a folder, each box is pictured there (scripts/screenshots.sh).

#include <X11/keysym.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/exfat_folder.h"
#include "tests/e2e/program_e2e.h"
#include "tests/support/read_only_file.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;

// The box that the last input brought, pictured when asked for, then answered.
::testing::AssertionResult boxAnswered(ProgramDriver& program, const std::string& picture) {
  const WindowId box = program.message();
  if (box == 0) return ::testing::AssertionFailure() << "no box for " << picture << "\n" << program.log();
  if (const char* pictureFolder = std::getenv("TOLVANI_PICTURES"))
    if (!program.savePicture(box, fs::path(pictureFolder) / (picture + ".png")))
      return ::testing::AssertionFailure() << "no picture of " << picture;
  if (!program.answer(box, XK_Return)) return ::testing::AssertionFailure() << "the box stays";
  return ::testing::AssertionSuccess();
}

// "Schema neu" for name, up to the box that its failure brings.
void newScheme(ProgramDriver& program, WindowId mainWindow, const std::string& name) {
  program.click(mainWindow, centre(mainWindow::newScheme()));
  ASSERT_TRUE(mainWindow::compact(program, mainWindow));
  program.focus(mainWindow);
  program.type(name);
  program.click(mainWindow, centre(mainWindow::newScheme()));
}

// The scheme names the database holds.
std::size_t schemes(const fs::path& folder) {
  return platform::Database::openExisting((folder / "Belegung.qmb").string()).select("tblTastatur").count();
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Fills the file system that holds file with it, to the last byte.
void fillToTheBrim(const fs::path& file) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const std::string block(1u << 20, '\0');
  for (std::size_t size = block.size(); size > 0; size /= 16)
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  fsync(fd);
  close(fd);
}

using FileFaultEndToEnd = ProgramEndToEnd;

TEST_F(FileFaultEndToEnd, ASchemeDatabaseThatCannotBeWrittenIsSaidSo) {
  tests::ReadOnlyFile readOnly(program->programFolder() / "Belegung.qmb");
  if (readOnly.writable()) GTEST_SKIP() << "the file system cannot keep the superuser from writing";
  ASSERT_NO_FATAL_FAILURE(newScheme(*program, mainWindow, "Flug"));
  EXPECT_TRUE(boxAnswered(*program, "read_only_database"));
  EXPECT_EQ(schemes(program->programFolder()), 0u);
  quit();
}

// The program in a folder on a small exFAT stick, which then fills up: neither the throttle
// dialog's save nor a new scheme finds room, and each says so.
TEST(FileFaultOnAFullDisk, NeitherGamepadXmlNorTheSchemeDatabaseFindRoomAndEachSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting the stick needs root";
  const ExfatFolder stick(48u << 20);
  ProgramDriver program({}, {}, stick.path() / "Tolvani");
  ASSERT_TRUE(program.confirmMessage()) << program.log();
  const WindowId mainWindow = program.window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program.log();
  ASSERT_TRUE(mainWindow::createScheme(program, mainWindow, "Flug")) << program.log();
  const std::string axisFile = contents(program.programFolder() / "Gamepad.xml");

  ASSERT_NO_FATAL_FAILURE(fillToTheBrim(stick.path() / "voll"));
  program.click(mainWindow, centre(mainWindow::throttle()));
  const WindowId dialog = program.window("Schubregler konfigurieren");
  ASSERT_NE(dialog, 0u) << program.log();
  program.click(dialog, centre(throttleDialog::saveScheme()));
  EXPECT_TRUE(boxAnswered(program, "full_disk_axis_file"));
  EXPECT_EQ(contents(program.programFolder() / "Gamepad.xml"), axisFile);

  ASSERT_NO_FATAL_FAILURE(newScheme(program, mainWindow, "Auto"));
  EXPECT_TRUE(boxAnswered(program, "full_disk_database"));
  EXPECT_EQ(schemes(program.programFolder()), 1u);

  program.closeWindow(mainWindow);
  EXPECT_EQ(program.end(), 0) << program.log();
}

}  // namespace
}  // namespace tolvani::e2e
