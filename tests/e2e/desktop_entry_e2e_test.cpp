// The application menu's entry that scripts/run.sh writes: valid by the desktop entry rules,
// in the user's applications folder, and, launched as a desktop launches it from wherever
// the desktop stands, it starts the installed program in its own folder, where its schemes
// are, whatever the folder's name holds that an entry can hold; a name it cannot hold keeps
// no one from starting the program there.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/linux/guardian.h"
#include "tests/support/program_driver.h"
#include "tests/support/temp_folder.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::string text;
  std::getline(in, text, '\0');
  return text;
}

// The program (not its guardian, which is the same file) running from program.
std::optional<pid_t> runningFrom(const fs::path& program) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ec;
    const pid_t pid = std::stoi(name);
    if (fs::read_symlink(entry.path() / "exe", ec) == program && isRunning(pid) &&
        contents(entry.path() / "comm") != std::string(platform::kGuardianName) + "\n")
      return pid;
  }
  return std::nullopt;
}

struct Entry {
  const char* caseName;
  // The install folder below the home folder.
  const char* folder;
  // XDG_DATA_HOME: "/..." below the home folder, anything else as it stands; none: not set.
  std::optional<std::string> dataHome;
  // Where the entry is written, below the home folder.
  const char* applications;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.caseName; }

class DesktopEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(DesktopEntry, IsValidAndStartsTheProgramInItsFolder) {
  const Entry& e = GetParam();
  const tests::TempFolder home{"tolvani-home"};
  // Installed, then moved: cmake's install takes no folder with a backslash in its name.
  const fs::path folder = home.path() / e.folder;
  install(home.path() / "installiert");
  fs::create_directories(folder.parent_path());
  fs::rename(home.path() / "installiert", folder);
  std::string dataHome = "XDG_DATA_HOME";
  if (e.dataHome) dataHome += "=" + (e.dataHome->starts_with('/') ? home.path().string() + *e.dataHome : *e.dataHome);
  const std::vector<std::string> environment{"HOME=" + home.path().string(), dataHome};
  const CommandResult installRun = runCommand(
      {TOLVANI_SOURCE "/scripts/install-desktop-entry.sh", folder.string()}, environment);
  ASSERT_EQ(installRun.status, 0) << installRun.output;
  const fs::path file = home.path() / e.applications / "tolvani.desktop";
  ASSERT_TRUE(fs::exists(file)) << installRun.output;

  // No error, no warning, no hint.
  const CommandResult validation = runCommand({"desktop-file-validate", file.string()});
  EXPECT_EQ(validation.status, 0);
  EXPECT_EQ(validation.output, "");

  // Launched from the root folder, as GLib-based desktops launch menu entries.
  const CommandResult launch = runCommand({"gio", "launch", file.string()}, environment, "/");
  ASSERT_EQ(launch.status, 0) << launch.output << contents(file);
  std::optional<pid_t> pid;
  ASSERT_TRUE(wait([&] { return (pid = runningFrom(folder / "tolvani")).has_value(); }))
      << launch.output << contents(file);
  std::error_code ec;
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(*pid) + "/cwd", ec), folder);
  // It keeps its schemes there: a fresh database is made in that folder.
  EXPECT_TRUE(wait([&] { return fs::exists(folder / "Belegung.qmb"); }));
  kill(*pid, SIGTERM);
  EXPECT_TRUE(wait([&] { return !isRunning(*pid); }));
  if (isRunning(*pid)) kill(*pid, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DesktopEntry,
    ::testing::Values(
        Entry{"Default", ".local/share/tolvani", std::nullopt, ".local/share/applications"},
        Entry{"Spaces", "Meine Spiele/Tolvani", "/daten", "daten/applications"},
        // A relative XDG_DATA_HOME is no valid one and is ignored.
        Entry{"CharactersThatNeedQuoting", "Spiele \"neu\" $HOME `x` a\\b ü/Tolvani", "relativ",
              ".local/share/applications"},
        // A % alone, one that reads as a field code, and two, which Exec reads as one.
        Entry{"Percent", "100% %f %%/Tolvani", std::nullopt, ".local/share/applications"},
        // Control characters a string value escapes; the newline also ends the name.
        Entry{"TabNewlineCarriageReturn", "Spalte\tZeile\nWagen\r/Tolvani\n", std::nullopt,
              ".local/share/applications"},
        // A space that ends a value, which a reader that trims its lines would lose.
        Entry{"SpaceAtTheEnd", "Spiele /Tolvani ", std::nullopt, ".local/share/applications"}),
    [](const auto& param) { return std::string(param.param.caseName); });

// An entry is UTF-8 and its values hold no other control character: a folder whose name
// breaks that gets a message that says how to start it, and the entry written before stays.
TEST(DesktopEntryRefused, AFolderNameNoEntryCanHoldIsNamedAndTheEntryStays) {
  const tests::TempFolder home{"tolvani-home"};
  const std::vector<std::string> environment{"HOME=" + home.path().string(), "XDG_DATA_HOME"};
  const std::string script = TOLVANI_SOURCE "/scripts/install-desktop-entry.sh";
  ASSERT_EQ(runCommand({script, (home.path() / "Tolvani").string()}, environment).status, 0);
  const fs::path file = home.path() / ".local/share/applications/tolvani.desktop";
  const std::string before = contents(file);

  for (const char* name : {"Steuer\x01zeichen", "Entf\x7f", "L\xf6schen"}) {
    SCOPED_TRACE(name);
    const CommandResult installRun =
        runCommand({script, (home.path() / name / "Tolvani").string()}, environment);
    EXPECT_EQ(installRun.status, 1);
    EXPECT_TRUE(installRun.output.starts_with("Kein Menüeintrag:")) << installRun.output;
    EXPECT_NE(installRun.output.find("./tolvani"), std::string::npos) << installRun.output;
    EXPECT_EQ(contents(file), before);
  }
}

// scripts/run.sh with a folder whose name no entry can hold: it says so, and still builds,
// installs and starts the program there. It runs from a copy of the scripts folder whose
// install-deps.sh and build.sh only note that they ran (the packages are there, the program is
// built), beside this build.
TEST(RunScript, AFolderNameNoEntryCanHoldGetsNoEntryAndTheProgramStartsThereAllTheSame) {
  const tests::TempFolder home{"tolvani-home"};
  const fs::path repo = home.path() / "quelle";
  fs::create_directories(repo / "scripts");
  for (const char* script : {"run.sh", "install-desktop-entry.sh", "tolvani.desktop.in"})
    fs::copy_file(fs::path(TOLVANI_SOURCE) / "scripts" / script, repo / "scripts" / script);
  const fs::path ran = home.path() / "gelaufen";
  for (const char* step : {"install-deps.sh", "build.sh"}) {
    std::ofstream(repo / "scripts" / step) << "#!/bin/sh\necho \"$(basename \"$0\") $*\" >>'" << ran.string() << "'\n";
    fs::permissions(repo / "scripts" / step, fs::perms::owner_all);
  }
  fs::create_directory_symlink(TOLVANI_BUILD, repo / "build");
  const std::vector<std::string> environment{"HOME=" + home.path().string(), "XDG_DATA_HOME"};

  for (const char* name : {"Steuer\x01zeichen", "L\xf6schen"}) {
    SCOPED_TRACE(name);
    const fs::path folder = home.path() / name / "Tolvani";
    const fs::path output = home.path() / "ausgabe";
    fs::remove(ran);
    // The script ends in the program, which runs on: it is started and left to run.
    const CommandResult start = runCommand(
        {"/bin/sh", "-c", "\"$0\" \"$1\" >\"$2\" 2>&1 &", (repo / "scripts/run.sh").string(), folder.string(),
         output.string()},
        environment);
    ASSERT_EQ(start.status, 0) << start.output;
    std::optional<pid_t> pid;
    EXPECT_TRUE(wait([&] { return (pid = runningFrom(folder / "tolvani")).has_value(); })) << contents(output);
    EXPECT_NE(contents(output).find("Kein Menüeintrag:"), std::string::npos) << contents(output);
    EXPECT_EQ(contents(ran), "install-deps.sh \nbuild.sh tolvani\n");
    EXPECT_FALSE(fs::exists(home.path() / ".local/share/applications/tolvani.desktop"));
    if (!pid) continue;
    kill(*pid, SIGTERM);
    EXPECT_TRUE(wait([&] { return !isRunning(*pid); }));
    if (isRunning(*pid)) kill(*pid, SIGKILL);
  }
}

}  // namespace
}  // namespace tolvani::e2e
