// The scheme database file as the installed program meets it: a first start killed while it
// makes the file, a first start on exFAT, a layer switch while another program writes the
// file, and a file replaced by a renamed copy while a scheme runs.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/e2e/exfat_folder.h"
#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tests::TestPadState;

constexpr const char* kDatabaseFile = "Belegung.qmb";

// Whether the file at path is the whole fresh database: every table, every key name.
::testing::AssertionResult whole(const fs::path& path) {
  try {
    auto db = platform::Database::openExisting(path.string());
    const std::size_t tables = db.select("sqlite_master", {{"type", "table"}}).count();
    const std::size_t keyNames = db.select("tblKeyCode").count();
    if (tables == 9 && keyNames == platform::virtualKeys().size())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << tables << " tables, " << keyNames << " key names in " << fs::file_size(path) << " bytes";
  } catch (const platform::DbError& e) {
    return ::testing::AssertionFailure() << e.what();
  }
}

// What the making of the database may leave beside the program besides the file itself.
std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != kDatabaseFile && name.find(kDatabaseFile) != std::string::npos) out.push_back(name);
  }
  return out;
}

// Whether a file in folder can have a second name.
bool allowsHardLinks(const fs::path& folder) {
  std::ofstream(folder / "eins");
  std::error_code error;
  fs::create_hard_link(folder / "eins", folder / "zwei", error);
  fs::remove(folder / "eins");
  fs::remove(folder / "zwei");
  return !error;
}

// The started program with a fresh database, the notice of it answered: its window shows
// no scheme, and a scheme made in it is listed at the next start.
void keepsASchemeInItsFreshDatabase(ProgramDriver& program) {
  WindowId mainWindow = program.window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program.log();
  EXPECT_TRUE(mainWindow::compact(program, mainWindow));
  ASSERT_TRUE(mainWindow::createScheme(program, mainWindow, "Flug")) << program.log();
  program.closeWindow(mainWindow);
  ASSERT_EQ(program.end(), 0) << program.log();

  program.restart();
  mainWindow = program.window("Tolvani");
  ASSERT_NE(mainWindow, 0u) << program.log();
  EXPECT_EQ(program.message(500ms), 0u);
  EXPECT_TRUE(mainWindow::full(program, mainWindow));
  program.closeWindow(mainWindow);
  EXPECT_EQ(program.end(), 0) << program.log();
}

// What a kill of a start that makes the database leaves under its name: nothing, the whole
// file or, where hard links are refused, the empty file that holds the name for the instant
// before the whole one is renamed onto it, which the next start takes for none.
::testing::AssertionResult noneWholeOrEmpty(const fs::path& path, bool hardLinks) {
  if (!fs::exists(path)) return ::testing::AssertionSuccess();
  if (!hardLinks && fs::file_size(path) == 0) return ::testing::AssertionSuccess();
  return whole(path);
}

// Whether name is one that a file for the database is written under before it takes the
// database's name: "." + the name + "." + a number.
bool ownTempName(const std::string& name) {
  const std::string prefix = std::string(".") + kDatabaseFile + ".";
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Kills a first start of the program 16 times while it makes its database; the start after
// the last kill works with what it left.
void killedWhileItMakesItsDatabase(ProgramDriver& program) {
  const bool hardLinks = allowsHardLinks(program.programFolder());
  const auto started = std::chrono::steady_clock::now();
  const fs::path file = program.programFolder() / kDatabaseFile;
  const auto appears = [&](std::chrono::steady_clock::time_point start) {
    while (!fs::exists(file)) {
      if (std::chrono::steady_clock::now() - start > 10s) return false;
      std::this_thread::sleep_for(100us);
    }
    return true;
  };
  ASSERT_TRUE(appears(started)) << program.log();
  // How long a start takes here and now to show its file.
  const auto untilFile = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  program.signal(SIGKILL);
  ASSERT_EQ(program.signalEnd(), SIGKILL);
  ASSERT_TRUE(noneWholeOrEmpty(file, hardLinks));

  // Every other kill falls anywhere in a start; the others in the first milliseconds after
  // its file shows, where a file made in place would still be filling.
  std::mt19937 generator(20240611);
  std::uniform_int_distribution<long> anytime(0, untilFile.count() * 5 / 4);
  std::uniform_int_distribution<long> afterwards(0, 10000);
  constexpr int kKills = 16;
  for (int i = 0; i < kKills; ++i) {
    fs::remove(file);
    program.restart();
    const auto start = std::chrono::steady_clock::now();
    std::chrono::microseconds delay(anytime(generator));
    if (i % 2 == 1) {
      ASSERT_TRUE(appears(start)) << program.log();
      delay = std::chrono::microseconds(afterwards(generator));
    }
    std::this_thread::sleep_for(delay);
    program.signal(SIGKILL);
    ASSERT_EQ(program.signalEnd(), SIGKILL);
    SCOPED_TRACE(std::string(i % 2 == 1 ? "after the file showed" : "after the start") + ", " +
                 std::to_string(delay.count()) + " µs");
    EXPECT_TRUE(noneWholeOrEmpty(file, hardLinks));
    // Where the file is written under a name of its own first, a kill can leave that
    // behind, never under the database's name; the next start that makes one removes it.
    for (const auto& rest : leftovers(program.programFolder())) {
      EXPECT_TRUE(!hardLinks && ownTempName(rest)) << rest;
    }
  }

  // Whatever the last kill left, the next start works: it lists and makes schemes.
  program.restart();
  if (!fs::exists(file) || fs::file_size(file) == 0) {
    ASSERT_TRUE(program.confirmMessage()) << program.log();
  }
  EXPECT_EQ(leftovers(program.programFolder()), std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(keepsASchemeInItsFreshDatabase(program));
}

TEST(DatabaseFileEndToEnd, AFirstStartKilledWhileItMakesTheDatabaseLeavesNoneOrTheWholeOne) {
  ProgramDriver program;
  killedWhileItMakesItsDatabase(program);
}

TEST(DatabaseFileEndToEnd, OnExfatAFirstStartKilledWhileItMakesTheDatabaseLeavesNoneOrTheWholeOne) {
  const ExfatFolder stick;
  ASSERT_FALSE(allowsHardLinks(stick.path()));
  ProgramDriver program({}, {}, stick.path() / "Tolvani");
  killedWhileItMakesItsDatabase(program);
}

TEST(DatabaseFileEndToEnd, AFirstStartOnExfatWhereHardLinksAreRefusedMakesTheWholeDatabase) {
  const ExfatFolder stick;
  ASSERT_FALSE(allowsHardLinks(stick.path()));
  ProgramDriver program({}, {}, stick.path() / "Tolvani");
  // The notice that the file was made; a file that could not be made leaves none or a part.
  ASSERT_TRUE(program.confirmMessage()) << program.log();
  EXPECT_TRUE(whole(program.programFolder() / kDatabaseFile));
  EXPECT_EQ(leftovers(program.programFolder()), std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(keepsASchemeInItsFreshDatabase(program));
}

constexpr int kShiftButton = 4;
constexpr std::uint8_t kHatUp = 1;  // SDL_HAT_UP

// The pad: the d-pad's up row, the shift button, the left stick pushed right.
TestPadState pad(bool up, bool shifted, bool right) {
  TestPadState z;
  z.hat = up ? kHatUp : 0;
  z.buttons[kShiftButton] = shifted ? 1 : 0;
  z.axes[0] = right ? 32767 : 0;
  return z;
}

class DatabaseRunEndToEnd : public ProgramEndToEnd {
 protected:
  static constexpr const char* kScheme = "Ebenen";

  // The scheme: pad button 4 switches to layer 1 while held, the d-pad's up row types "w";
  // right of the left stick's centre field the stick holds "a" in layer 0 and "b" in layer 1.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramEndToEnd::SetUp());
    ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, kScheme)) << program->log();
    auto db = database();
    auto keys = db.select("tblTastatur", {{"Schemaname", kScheme}});
    keys.set("btn5", "3,0,0-0-0");
    keys.update();
    auto dpad = db.select("tblSteuerKreuz", {{"Schemaname", kScheme}});
    dpad.set("KreuzOben", "1,87,0-0-0");
    dpad.update();
    zone(db, 0, 'A');
    zone(db, 1, 'B');
  }

  // Sets layer's zone right of the centre field to hold the key of the capital letter vk.
  static void zone(platform::Database& db, int layer, char vk) {
    const std::string action = "2,0," + std::to_string(static_cast<int>(vk)) + ",0,0";
    auto row = db.select("tblStickAktion", {{"Schemaname", kScheme}, {"Umschalt", layer}});
    if (row.eof()) {
      db.insert("tblStickAktion",
                {{"Schemaname", kScheme}, {"Umschalt", layer}, {"Rechts", 38399}, {"Aktion", action}});
    } else {
      row.set("Aktion", action);
      row.update();
    }
  }

  // The stick pushed right in layer (0 or 1) holds keysym, and only that, until it goes back.
  ::testing::AssertionResult stickHolds(int layer, unsigned long keysym) {
    program->pad(pad(false, layer == 1, false));
    program->pad(pad(false, layer == 1, true));
    const bool pressed = wait([&] { return !client.keysDown().empty(); }, 2s);
    const bool correct = pressed && client.keysDown() == std::vector<unsigned>{client.keycodeFor(keysym)};
    program->pad({});
    const bool released = wait([&] { return client.keysDown().empty(); }, 2s);
    client.collect();
    if (correct && released) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (pressed ? "another key" : "no key")
                                         << (released ? "" : ", still down");
  }
};

TEST_F(DatabaseRunEndToEnd, ASwitchWhileAnotherProgramWritesTheFileNeitherWaitsNorAsksAndKeepsTheZones) {
  ASSERT_NO_FATAL_FAILURE(startRun());
  auto other = database();
  other.execute("BEGIN EXCLUSIVE");

  program->pad(pad(true, false, false));
  ASSERT_TRUE(wait([&] { return isDown(XK_w); }));
  // The switch in the tick, with "w" down: it goes on at once, "w" comes up when the d-pad
  // lets go, and layer 1 has its zones.
  program->pad(pad(true, true, false));
  program->pad(pad(true, true, true));
  EXPECT_TRUE(wait([&] { return isDown(XK_b); }, 1s));
  program->pad(pad(false, true, true));
  EXPECT_TRUE(wait([&] { return !isDown(XK_w); }, 1s));
  EXPECT_TRUE(isDown(XK_b));
  program->pad({});
  EXPECT_TRUE(wait([&] { return client.keysDown().empty(); }, 1s));
  EXPECT_EQ(program->message(300ms), 0u);
  client.collect();
  // Back in layer 0, still while the other program writes.
  EXPECT_TRUE(stickHolds(0, XK_a));
  EXPECT_TRUE(stickHolds(1, XK_b));
  other.execute("COMMIT");

  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_EQ(program->message(300ms), 0u);
  quit();
}

TEST_F(DatabaseRunEndToEnd, AfterARenamedCopyTookTheFilesNameTheNextSwitchAndTheNextRunUseIt) {
  ASSERT_NO_FATAL_FAILURE(startRun());
  ASSERT_TRUE(stickHolds(1, XK_b));
  const fs::path file = program->programFolder() / kDatabaseFile;
  const fs::path copy = program->programFolder() / "Kopie.qmb";
  // As mv, rsync, a sync client or a restore replace it: a whole file renamed onto the name.
  const auto replace = [&](int layer, char vk) {
    fs::remove(copy);
    fs::copy_file(file, copy);
    {
      auto db = platform::Database::openExisting(copy.string());
      zone(db, layer, vk);
    }
    fs::rename(copy, file);
  };

  replace(1, 'C');
  EXPECT_TRUE(stickHolds(1, XK_c));
  EXPECT_TRUE(stickHolds(0, XK_a));

  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  replace(0, 'D');
  ASSERT_NO_FATAL_FAILURE(startRun());
  EXPECT_TRUE(stickHolds(0, XK_d));
  EXPECT_TRUE(stickHolds(1, XK_c));
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_EQ(program->message(300ms), 0u);
  quit();
}

}  // namespace
}  // namespace tolvani::e2e
