// The scheme database file as the installed program meets it: a first start killed while it
// makes the file.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kDatei = "Belegung.qmb";

// Whether the file at path is the whole fresh database: every table, every key name.
::testing::AssertionResult ganz(const fs::path& path) {
  try {
    auto db = platform::Database::openExisting(path.string());
    const std::size_t tabellen = db.select("sqlite_master", {{"type", "table"}}).count();
    const std::size_t namen = db.select("tblKeyCode").count();
    if (tabellen == 9 && namen == platform::virtualKeys().size())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << tabellen << " tables, " << namen << " key names in " << fs::file_size(path) << " bytes";
  } catch (const platform::DbError& e) {
    return ::testing::AssertionFailure() << e.what();
  }
}

// What the making of the database may leave beside the program besides the file itself.
std::vector<std::string> reste(const fs::path& ordner) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(ordner)) {
    const std::string name = e.path().filename().string();
    if (name != kDatei && name.find(kDatei) != std::string::npos) out.push_back(name);
  }
  return out;
}

TEST(DatabaseFileEndToEnd, AFirstStartKilledWhileItMakesTheDatabaseLeavesNoneOrTheWholeOne) {
  ProgramDriver programm;
  const auto gestartet = std::chrono::steady_clock::now();
  const fs::path datei = programm.ordner() / kDatei;
  const auto daSeit = [&](std::chrono::steady_clock::time_point beginn) {
    while (!fs::exists(datei)) {
      if (std::chrono::steady_clock::now() - beginn > 10s) return false;
      std::this_thread::sleep_for(100us);
    }
    return true;
  };
  ASSERT_TRUE(daSeit(gestartet)) << programm.protokoll();
  // How long a start takes here and now to show its file.
  const auto bisDatei = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - gestartet);
  programm.signal(SIGKILL);
  ASSERT_EQ(programm.signalEnde(), SIGKILL);
  ASSERT_TRUE(ganz(datei));

  // Every other kill falls anywhere in a start; the others in the first milliseconds after
  // its file shows, where a file made in place would still be filling.
  std::mt19937 zufall(20240611);
  std::uniform_int_distribution<long> irgendwann(0, bisDatei.count() * 5 / 4);
  std::uniform_int_distribution<long> danach(0, 10000);
  constexpr int kVersuche = 16;
  for (int i = 0; i < kVersuche; ++i) {
    fs::remove(datei);
    programm.neuStarten();
    const auto beginn = std::chrono::steady_clock::now();
    std::chrono::microseconds verzug(irgendwann(zufall));
    if (i % 2 == 1) {
      ASSERT_TRUE(daSeit(beginn)) << programm.protokoll();
      verzug = std::chrono::microseconds(danach(zufall));
    }
    std::this_thread::sleep_for(verzug);
    programm.signal(SIGKILL);
    ASSERT_EQ(programm.signalEnde(), SIGKILL);
    SCOPED_TRACE(std::string(i % 2 == 1 ? "after the file showed" : "after the start") + ", " +
                 std::to_string(verzug.count()) + " µs");
    if (fs::exists(datei)) {
      EXPECT_TRUE(ganz(datei));
    }
    EXPECT_EQ(reste(programm.ordner()), std::vector<std::string>{});
  }

  // Whatever the last kill left, the next start works: it lists and makes schemes.
  programm.neuStarten();
  if (!fs::exists(datei)) {
    ASSERT_TRUE(programm.meldungBestaetigen()) << programm.protokoll();
  }
  Fenster haupt = programm.fenster("Tolvani");
  ASSERT_NE(haupt, 0u) << programm.protokoll();
  EXPECT_TRUE(haupt::kompakt(programm, haupt));
  ASSERT_TRUE(haupt::schemaAnlegen(programm, haupt, "Flug")) << programm.protokoll();
  programm.schliessen(haupt);
  ASSERT_EQ(programm.ende(), 0) << programm.protokoll();

  programm.neuStarten();
  haupt = programm.fenster("Tolvani");
  ASSERT_NE(haupt, 0u) << programm.protokoll();
  EXPECT_EQ(programm.meldung(500ms), 0u);
  EXPECT_TRUE(haupt::voll(programm, haupt));
  programm.schliessen(haupt);
  EXPECT_EQ(programm.ende(), 0) << programm.protokoll();
}

}  // namespace
}  // namespace tolvani::e2e
