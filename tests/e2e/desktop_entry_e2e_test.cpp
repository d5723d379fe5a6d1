// The application menu's entry that scripts/run.sh writes: valid by the desktop entry rules,
// in the user's applications folder, and, launched as a desktop launches it from wherever
// the desktop stands, it starts the installed program in its own folder, where its schemes
// are, whatever the folder's name holds that an entry can hold.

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

std::string lesen(const fs::path& datei) {
  std::ifstream in(datei);
  std::string text;
  std::getline(in, text, '\0');
  return text;
}

// The program (not its guardian, which is the same file) running from programm.
std::optional<pid_t> gestartet(const fs::path& programm) {
  for (const auto& eintrag : fs::directory_iterator("/proc")) {
    const std::string name = eintrag.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ec;
    const pid_t pid = std::stoi(name);
    if (fs::read_symlink(eintrag.path() / "exe", ec) == programm && laeuft(pid) &&
        lesen(eintrag.path() / "comm") != std::string(platform::kGuardianName) + "\n")
      return pid;
  }
  return std::nullopt;
}

struct Eintrag {
  const char* fall;
  // The install folder below the home folder.
  const char* ordner;
  // XDG_DATA_HOME: "/..." below the home folder, anything else as it stands; none: not set.
  std::optional<std::string> daten;
  // Where the entry is written, below the home folder.
  const char* anwendungen;
};

void PrintTo(const Eintrag& eintrag, std::ostream* out) { *out << eintrag.fall; }

class DesktopEntry : public ::testing::TestWithParam<Eintrag> {};

TEST_P(DesktopEntry, IsValidAndStartsTheProgramInItsFolder) {
  const Eintrag& e = GetParam();
  const tests::TempFolder home{"tolvani-home"};
  // Installed, then moved: cmake's install takes no folder with a backslash in its name.
  const fs::path ordner = home.path() / e.ordner;
  installieren(home.path() / "installiert");
  fs::create_directories(ordner.parent_path());
  fs::rename(home.path() / "installiert", ordner);
  std::string daten = "XDG_DATA_HOME";
  if (e.daten) daten += "=" + (e.daten->starts_with('/') ? home.path().string() + *e.daten : *e.daten);
  const std::vector<std::string> umgebung{"HOME=" + home.path().string(), daten};
  const Lauf eintragen = ausfuehren({TOLVANI_QUELLE "/scripts/install-desktop-entry.sh", ordner.string()}, umgebung);
  ASSERT_EQ(eintragen.status, 0) << eintragen.ausgabe;
  const fs::path datei = home.path() / e.anwendungen / "tolvani.desktop";
  ASSERT_TRUE(fs::exists(datei)) << eintragen.ausgabe;

  // No error, no warning, no hint.
  const Lauf pruefen = ausfuehren({"desktop-file-validate", datei.string()});
  EXPECT_EQ(pruefen.status, 0);
  EXPECT_EQ(pruefen.ausgabe, "");

  // Launched from the root folder, as GLib-based desktops launch menu entries.
  const Lauf starten = ausfuehren({"gio", "launch", datei.string()}, umgebung, "/");
  ASSERT_EQ(starten.status, 0) << starten.ausgabe << lesen(datei);
  std::optional<pid_t> pid;
  ASSERT_TRUE(warten([&] { return (pid = gestartet(ordner / "tolvani")).has_value(); }))
      << starten.ausgabe << lesen(datei);
  std::error_code ec;
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(*pid) + "/cwd", ec), ordner);
  // It keeps its schemes there: a fresh database is made in that folder.
  EXPECT_TRUE(warten([&] { return fs::exists(ordner / "Belegung.qmb"); }));
  kill(*pid, SIGTERM);
  EXPECT_TRUE(warten([&] { return !laeuft(*pid); }));
  if (laeuft(*pid)) kill(*pid, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Ordner, DesktopEntry,
    ::testing::Values(
        Eintrag{"Default", ".local/share/tolvani", std::nullopt, ".local/share/applications"},
        Eintrag{"Spaces", "Meine Spiele/Tolvani", "/daten", "daten/applications"},
        // A relative XDG_DATA_HOME is no valid one and is ignored.
        Eintrag{"CharactersThatNeedQuoting", "Spiele \"neu\" $HOME `x` a\\b ü/Tolvani", "relativ",
                ".local/share/applications"},
        // A % alone, one that reads as a field code, and two, which Exec reads as one.
        Eintrag{"Percent", "100% %f %%/Tolvani", std::nullopt, ".local/share/applications"},
        // Control characters a string value escapes; the newline also ends the name.
        Eintrag{"TabNewlineCarriageReturn", "Spalte\tZeile\nWagen\r/Tolvani\n", std::nullopt,
                ".local/share/applications"},
        // A space that ends a value, which a reader that trims its lines would lose.
        Eintrag{"SpaceAtTheEnd", "Spiele /Tolvani ", std::nullopt, ".local/share/applications"}),
    [](const auto& param) { return std::string(param.param.fall); });

// An entry is UTF-8 and its values hold no other control character: a folder whose name
// breaks that gets a message that says how to start it, and the entry written before stays.
TEST(DesktopEntryRefused, AFolderNameNoEntryCanHoldIsNamedAndTheEntryStays) {
  const tests::TempFolder home{"tolvani-home"};
  const std::vector<std::string> umgebung{"HOME=" + home.path().string(), "XDG_DATA_HOME"};
  const std::string skript = TOLVANI_QUELLE "/scripts/install-desktop-entry.sh";
  ASSERT_EQ(ausfuehren({skript, (home.path() / "Tolvani").string()}, umgebung).status, 0);
  const fs::path datei = home.path() / ".local/share/applications/tolvani.desktop";
  const std::string vorher = lesen(datei);

  for (const char* name : {"Steuer\x01zeichen", "Entf\x7f", "L\xf6schen"}) {
    SCOPED_TRACE(name);
    const Lauf eintragen = ausfuehren({skript, (home.path() / name / "Tolvani").string()}, umgebung);
    EXPECT_EQ(eintragen.status, 1);
    EXPECT_TRUE(eintragen.ausgabe.starts_with("Kein Menüeintrag:")) << eintragen.ausgabe;
    EXPECT_NE(eintragen.ausgabe.find("./tolvani"), std::string::npos) << eintragen.ausgabe;
    EXPECT_EQ(lesen(datei), vorher);
  }
}

}  // namespace
}  // namespace tolvani::e2e
