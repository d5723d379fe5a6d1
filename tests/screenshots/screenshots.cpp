// Pictures of the real program's windows: installs and starts it with the test pad as the
// end-to-end tests do, walks through its windows with X input and saves each window as a
// PNG into the folder named by the first argument. The zone editors show a scheme whose
// lines and zone actions are written into its database first, so that every kind of
// symbol is drawn over the default background picture. Then the windows that a screen too
// low for them scrolls, each on an X server of its own of that size, with a panel.
//
// Needs an X display without a window manager (scripts/screenshots.sh gives it one).

#include <X11/keysym.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/linux/guardian.h"
#include "platform/record_set.h"
#include "store/database_schema.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/zone_action_text.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/scoped_env.h"
#include "tests/support/program_driver.h"
#include "tests/support/program_steps.h"
#include "tests/support/work_area.h"
#include "zone_editor/hit_test.h"

namespace {

using namespace tolvani;
using e2e::WindowId;
using e2e::ProgramDriver;

constexpr const char* kSchema = "Rennen";

void check(bool ok, const std::string& was) {
  if (!ok) throw std::runtime_error("screenshots: " + was);
}

class Aufnahme {
 public:
  Aufnahme(ProgramDriver& programm, std::filesystem::path shotFolder)
      : programm_(programm), shotFolder_(std::move(shotFolder)) {}

  // The window as it stands on the screen now, windows above it included.
  void operator()(WindowId window, const std::string& name) {
    const std::filesystem::path file = shotFolder_ / (name + ".png");
    check(programm_.bildSpeichern(window, file), "cannot save " + file.string());
    std::cout << file.string() << '\n';
  }

 private:
  ProgramDriver& programm_;
  std::filesystem::path shotFolder_;
};

// A line and zone action per kind for a stick of the scheme, as the editor would store them:
// a second line beyond the centre lines on every side, and the actions keyed by the zones
// that hold the given points.
void zonenAnlegen(ProgramDriver& programm, const store::StickTabelle& stick) {
  auto db = platform::Database::openExisting((programm.programFolder() / "Belegung.qmb").string());
  store::StandardLinienAnlegen(db, stick.lines, kSchema);
  const std::array<std::int32_t, 4> zweite{12000, 53000, 11000, 54000};
  std::string set;
  for (int d = 0; d < 4; ++d)
    set += std::string(d == 0 ? "" : ", ") + "\"" + store::lineColumn(0, d) + "\" = " +
              std::to_string(zweite[static_cast<std::size_t>(d)]);
  db.execute(std::string("UPDATE \"") + stick.lines + "\" SET " + set + " WHERE \"Schemaname\" = '" +
             kSchema + "' AND \"Index\" = 2");

  zone_editor::EbenenLinien lines{};
  lines[1] = store::StandardMittelzone;
  lines[2] = zweite;
  struct Zone {
    std::int32_t x, y;
    std::string action;
  };
  const std::vector<Zone> zones{
      {5000, 32767, store::writeMouseMove({.direction = 0, .step = 5, .interval = 20})},
      {20000, 32767, store::writeMouseMove({.direction = 0, .step = 1, .interval = 20})},
      {45000, 32767, store::writeZoneKey({.key = 87})},
      {60000, 32767, store::writeMouseButton({.option = 0})},
      {32767, 5000, store::writeAbsolutePosition(0)},
      {32767, 60000, store::writeAbsolutePosition(2, 400, 300)},
      {5000, 5000, store::writeZoneKey({.key = 32, .real = false, .holdTime = 100})},
      {60000, 60000, store::zoneKindText(store::kSperrfeld)},
      {32767, 20000, store::writeMouseButton({.option = 3, .wheel = 2})},
  };
  for (const Zone& z : zones) {
    const auto b = zone_editor::findZone(lines, z.x, z.y).Bereich;
    db.insert(stick.actions, {{"Schemaname", kSchema}, {"Umschalt", 0}, {"Links", b[0]}, {"Rechts", b[1]},
                              {"Oben", b[2]}, {"Unten", b[3]}, {"Aktion", z.action}});
  }
}

// The background-picture window that "Hintergrund" opens from an editor, pictured and closed:
// the editor comes back.
void background(ProgramDriver& programm, e2e::StickEditor& editor, Aufnahme& aufnehmen) {
  editor.befehl(2);
  const WindowId window = programm.window("Shote the Screen");
  check(window != 0, "the background-picture window did not open");
  aufnehmen(window, "background_window");
  programm.schliessen(window);
  check(programm.verschwunden(window), "the background-picture window did not close");
  check(programm.window(kSchema) == editor.window(), "the zone editor did not come back");
}

// A zone editor opened from the main window, pictured alone and with the action frame open on
// the zone that holds a key; the left one also opens its background-picture window.
void stickEditor(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen, const store::StickTabelle& stick,
                 const QRect& button, const std::string& name) {
  zonenAnlegen(programm, stick);
  programm.klicken(haupt, e2e::centre(button));
  e2e::StickEditor editor(programm, programm.window(kSchema), stick);
  check(editor.window() != 0, "the zone editor did not open");
  aufnehmen(editor.window(), name);
  check(editor.aktionOeffnen(editor.bei(45000, 32767)), "the action frame did not open");
  aufnehmen(editor.window(), name + "_action");
  // Closed where it stores nothing new; opened again near the right edge, where it
  // stands inside the square rather than around the pointer.
  programm.klicken(editor.window(), editor.bei(10000, 60000));
  check(editor.aktionOeffnen(editor.bei(52000, 32767)), "the action frame did not open near the edge");
  aufnehmen(editor.window(), name + "_action_edge");
  programm.klicken(editor.window(), editor.bei(10000, 60000));
  if (&stick == &store::kLeftStick) background(programm, editor, aufnehmen);
  editor.befehl(0);
  check(programm.verschwunden(editor.window()), "the zone editor did not close");
  check(programm.window("Tolvani") == haupt, "the main window did not come back");
}

// The run window, pictured running and paused by "Stop" (the caption shows the held keys,
// none), and closed.
void laufFenster(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::centre(e2e::haupt::schemaStarten()));
  const WindowId lauf = programm.window("Schema gestartet");
  check(lauf != 0, "the run window did not open");
  aufnehmen(lauf, "run_window");
  programm.klicken(lauf, e2e::centre(e2e::lauf::stop()));
  aufnehmen(lauf, "run_window_paused");
  programm.schliessen(lauf);
  check(programm.verschwunden(lauf), "the run window did not close");
}

// The message box the program shows next, pictured and answered with keysym.
void pictureBox(ProgramDriver& programm, Aufnahme& aufnehmen, unsigned long keysym, const std::string& name) {
  const WindowId box = programm.meldung();
  check(box != 0, "no message for " + name);
  aufnehmen(box, name);
  check(programm.antworten(box, keysym), "the message for " + name + " did not go");
}

// A message box that a main-window command shows, pictured and answered with keysym.
void meldung(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen, const QRect& button,
             unsigned long keysym, const std::string& name) {
  programm.klicken(haupt, e2e::centre(button));
  pictureBox(programm, aufnehmen, keysym, name);
}

// A window that a main-window command opens, pictured and closed again.
void dialog(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen, const QRect& button,
            const std::string& titel, const std::string& name) {
  programm.klicken(haupt, e2e::centre(button));
  const WindowId window = programm.window(titel);
  check(window != 0, "\"" + titel + "\" did not open");
  aufnehmen(window, name);
  programm.schliessen(window);
  check(programm.verschwunden(window), "\"" + titel + "\" did not close");
}

// The throttle dialog as it opens, then its first field given the kind "Tastatur drücken".
void schubDialog(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::centre(e2e::haupt::throttle()));
  const WindowId dialog = programm.window("Schubregler konfigurieren");
  check(dialog != 0, "the throttle dialog did not open");
  aufnehmen(dialog, "throttle_dialog");
  const QRect client(0, 0, ui::px(ui::throttle_dialog_layout::kWidth),
                     ui::px(ui::throttle_dialog_layout::kHeight));
  check(programm.bisGezeigt(dialog, client,
                            [&] { programm.klicken(dialog, e2e::centre(e2e::schubDialog::erstesFeld())); }),
        "the throttle dialog did not pick its first field");
  check(programm.bisGezeigt(dialog, client,
                            [&] { programm.klicken(dialog, e2e::centre(e2e::schubDialog::kind(2))); }),
        "the throttle dialog did not show the key's properties");
  aufnehmen(dialog, "throttle_dialog_key");
  programm.schliessen(dialog);
  check(programm.verschwunden(dialog), "the throttle dialog did not close");
}

// The button dialog with pad button 0 chosen by pressing it on the pad, given the key "j"
// with its property frame, then pad button 1 given the wheel with its step; not saved.
void knopfDialog(ProgramDriver& programm, WindowId haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::centre(e2e::haupt::buttonBearbeiten()));
  const WindowId dialog = programm.window(e2e::knopfDialog::titel());
  check(dialog != 0, "the button dialog did not open");
  check(e2e::knopfDialog::waehlen(programm, dialog, 0), "the button dialog did not take the pad button");
  check(programm.bisGezeigt(dialog, e2e::knopfDialog::client(),
                            [&] { programm.klicken(dialog, e2e::centre(e2e::knopfDialog::key())); }),
        "the button dialog did not show the key's properties");
  programm.klicken(dialog, e2e::centre(e2e::knopfDialog::fangen()));
  programm.fokus(dialog);
  programm.key(XK_j);
  aufnehmen(dialog, "button_dialog");
  check(e2e::knopfDialog::waehlen(programm, dialog, 1), "the button dialog did not take the second pad button");
  check(e2e::knopfDialog::mausWaehlen(programm, dialog, 3), "the button dialog did not show the mouse's properties");
  aufnehmen(dialog, "button_dialog_wheel");
  programm.schliessen(dialog);
  check(programm.verschwunden(dialog), "the button dialog did not close");
}

void aufnehmen(const std::filesystem::path& shotFolder) {
  ProgramDriver programm;
  try {
    Aufnahme aufnehmen(programm, shotFolder);
    check(programm.meldungBestaetigen(), "no message about the new scheme database");
    const WindowId haupt = programm.window("Tolvani");
    check(haupt != 0, "the main window did not show");

    // Without a scheme the window shows only its upper part.
    check(e2e::haupt::kompakt(programm, haupt), "the main window is not compact without schemes");
    aufnehmen(haupt, "main_window_compact");
    check(e2e::haupt::schemaAnlegen(programm, haupt, kSchema), "the scheme was not made");
    aufnehmen(haupt, "main_window");

    knopfDialog(programm, haupt, aufnehmen);
    dialog(programm, haupt, aufnehmen, e2e::haupt::achsenKalibrieren(), "Achsen zuordnen", "axis_dialog");
    schubDialog(programm, haupt, aufnehmen);
    stickEditor(programm, haupt, aufnehmen, store::kLeftStick, e2e::haupt::leftStick(), "left_stick_editor");
    stickEditor(programm, haupt, aufnehmen, store::kRightStick, e2e::haupt::rechterStick(), "right_stick_editor");
    laufFenster(programm, haupt, aufnehmen);
    check(programm.window("Tolvani") == haupt, "the main window did not come back after the run");

    // The question before a scheme goes, answered "Nein"; then a typed name that is no scheme.
    meldung(programm, haupt, aufnehmen, e2e::haupt::schemaLoeschen(), XK_Escape, "delete_question");
    programm.klicken(haupt, e2e::centre(e2e::haupt::schemeBox()));
    programm.fokus(haupt);
    programm.key(XK_End);
    programm.tippen("Neu");
    meldung(programm, haupt, aufnehmen, e2e::haupt::schemaStarten(), XK_Return, "no_such_scheme");
    programm.schliessen(haupt);
    check(programm.end() == 0, "the program did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

// The notice of a start without a guardian, in a folder that holds a scheme database
// already, so that it is the only message.
void withoutGuardian(const std::filesystem::path& shotFolder) {
  ProgramDriver programm([](const std::filesystem::path& folder) {
    std::filesystem::remove(folder / platform::kGuardianName);
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  try {
    Aufnahme aufnehmen(programm, shotFolder);
    pictureBox(programm, aufnehmen, XK_Return, "no_guardian");
    programm.schliessen(programm.window("Tolvani"));
    check(programm.end() == 0, "the program without a guardian did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

// The box of a second start on the display where the program runs.
void secondStart(const std::filesystem::path& shotFolder) {
  ProgramDriver programm([](const std::filesystem::path& folder) {
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  std::optional<ProgramDriver> second;
  try {
    const WindowId haupt = programm.window("Tolvani");
    check(haupt != 0, "the main window did not show");
    second.emplace(nullptr, std::vector<std::string>{}, programm.programFolder());
    Aufnahme aufnehmen(*second, shotFolder);
    pictureBox(*second, aufnehmen, XK_Return, "already_running");
    check(second->end() == 0, "the second start did not end cleanly");
    programm.schliessen(haupt);
    check(programm.end() == 0, "the program did not end cleanly after a second start");
  } catch (const std::exception&) {
    std::cerr << programm.protokoll() << (second ? second->protokoll() : "");
    throw;
  }
}

// A window that a main-window command opens, and the name of its picture.
struct Opened {
  QRect button;
  std::string title;
  std::string picture;
};

// On a screen of the given size whose panels leave the free area: the left zone editor, at
// the top of its square and, where it scrolls up and down only, at its bottom edge; and the
// windows given, which are taller than the free area.
void smallScreen(const std::filesystem::path& shotFolder, const std::string& screen,
                 const QRect& area, const std::vector<Opened>& windows) {
  e2e::OwnXServer server({"-screen", "0", screen + "x24"});
  const e2e::ScopedEnv display("DISPLAY", server.name());
  const e2e::WorkArea panels(area);
  ProgramDriver programm;
  try {
    Aufnahme aufnehmen(programm, shotFolder);
    check(programm.meldungBestaetigen(), "no message about the new scheme database on " + screen);
    const WindowId haupt = programm.window("Tolvani");
    check(haupt != 0, "the main window did not show on " + screen);
    check(e2e::haupt::schemaAnlegen(programm, haupt, kSchema), "the scheme was not made on " + screen);
    zonenAnlegen(programm, store::kLeftStick);
    programm.klicken(haupt, e2e::centre(e2e::haupt::leftStick()));
    e2e::StickEditor editor(programm, programm.window(kSchema), store::kLeftStick);
    check(editor.window() != 0, "the zone editor did not open on " + screen);
    const std::string picture = "left_stick_editor_" + screen;
    aufnehmen(editor.window(), picture);
    if (editor.scrollToBottom()) aufnehmen(editor.window(), picture + "_bottom");
    programm.schliessen(editor.window());
    check(programm.verschwunden(editor.window()), "the zone editor did not close on " + screen);
    for (const Opened& w : windows) dialog(programm, haupt, aufnehmen, w.button, w.title, w.picture + "_" + screen);
    programm.schliessen(haupt);
    check(programm.end() == 0, "the program did not end cleanly on " + screen);
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path shotFolder = argc > 1 ? argv[1] : "build/screenshots";
  try {
    std::filesystem::create_directories(shotFolder);
    aufnehmen(shotFolder);
    withoutGuardian(shotFolder);
    secondStart(shotFolder);
    // A laptop's screen with a panel at the top, and a smaller one with a panel at the bottom.
    smallScreen(shotFolder, "1366x768", {0, 32, 1366, 736}, {});
    smallScreen(shotFolder, "1024x600", {0, 0, 1024, 568},
                {{e2e::haupt::buttonBearbeiten(), e2e::knopfDialog::titel(), "button_dialog"},
                 {e2e::haupt::throttle(), "Schubregler konfigurieren", "throttle_dialog"}});
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
