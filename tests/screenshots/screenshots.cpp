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

constexpr const char* kScheme = "Rennen";

void check(bool ok, const std::string& was) {
  if (!ok) throw std::runtime_error("screenshots: " + was);
}

class Recording {
 public:
  Recording(ProgramDriver& program, std::filesystem::path shotFolder)
      : program_(program), shotFolder_(std::move(shotFolder)) {}

  // The window as it stands on the screen now, windows above it included.
  void operator()(WindowId window, const std::string& name) {
    const std::filesystem::path file = shotFolder_ / (name + ".png");
    check(program_.savePicture(window, file), "cannot save " + file.string());
    std::cout << file.string() << '\n';
  }

 private:
  ProgramDriver& program_;
  std::filesystem::path shotFolder_;
};

// A line and zone action per kind for a stick of the scheme, as the editor would store them:
// a second line beyond the centre lines on every side, and the actions keyed by the zones
// that hold the given points.
void createZones(ProgramDriver& program, const store::StickTabelle& stick) {
  auto db = platform::Database::openExisting((program.programFolder() / "Belegung.qmb").string());
  store::StandardLinienAnlegen(db, stick.lines, kScheme);
  const std::array<std::int32_t, 4> second{12000, 53000, 11000, 54000};
  std::string set;
  for (int d = 0; d < 4; ++d)
    set += std::string(d == 0 ? "" : ", ") + "\"" + store::lineColumn(0, d) + "\" = " +
              std::to_string(second[static_cast<std::size_t>(d)]);
  db.execute(std::string("UPDATE \"") + stick.lines + "\" SET " + set + " WHERE \"Schemaname\" = '" +
             kScheme + "' AND \"Index\" = 2");

  zone_editor::EbenenLinien lines{};
  lines[1] = store::StandardMittelzone;
  lines[2] = second;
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
    db.insert(stick.actions, {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Links", b[0]}, {"Rechts", b[1]},
                              {"Oben", b[2]}, {"Unten", b[3]}, {"Aktion", z.action}});
  }
}

// The background-picture window that "Hintergrund" opens from an editor, pictured and closed:
// the editor comes back.
void background(ProgramDriver& program, e2e::StickEditor& editor, Recording& record) {
  editor.command(2);
  const WindowId window = program.window("Shote the Screen");
  check(window != 0, "the background-picture window did not open");
  record(window, "background_window");
  program.closeWindow(window);
  check(program.gone(window), "the background-picture window did not close");
  check(program.window(kScheme) == editor.window(), "the zone editor did not come back");
}

// A zone editor opened from the main window, pictured alone and with the action frame open on
// the zone that holds a key; the left one also opens its background-picture window.
void stickEditor(ProgramDriver& program, WindowId mainWindow, Recording& record, const store::StickTabelle& stick,
                 const QRect& button, const std::string& name) {
  createZones(program, stick);
  program.click(mainWindow, e2e::centre(button));
  e2e::StickEditor editor(program, program.window(kScheme), stick);
  check(editor.window() != 0, "the zone editor did not open");
  record(editor.window(), name);
  check(editor.openAction(editor.at(45000, 32767)), "the action frame did not open");
  record(editor.window(), name + "_action");
  // Closed where it stores nothing new; opened again near the right edge, where it
  // stands inside the square rather than around the pointer.
  program.click(editor.window(), editor.at(10000, 60000));
  check(editor.openAction(editor.at(52000, 32767)), "the action frame did not open near the edge");
  record(editor.window(), name + "_action_edge");
  program.click(editor.window(), editor.at(10000, 60000));
  if (&stick == &store::kLeftStick) background(program, editor, record);
  editor.command(0);
  check(program.gone(editor.window()), "the zone editor did not close");
  check(program.window("Tolvani") == mainWindow, "the main window did not come back");
}

// The run window, pictured running and paused by "Stop" (the caption shows the held keys,
// none), and closed.
void runWindow(ProgramDriver& program, WindowId mainWindow, Recording& record) {
  program.click(mainWindow, e2e::centre(e2e::mainWindow::startScheme()));
  const WindowId runWindow = program.window("Schema gestartet");
  check(runWindow != 0, "the run window did not open");
  record(runWindow, "run_window");
  program.click(runWindow, e2e::centre(e2e::runWindow::stop()));
  record(runWindow, "run_window_paused");
  program.closeWindow(runWindow);
  check(program.gone(runWindow), "the run window did not close");
}

// The message box the program shows next, pictured and answered with keysym.
void pictureBox(ProgramDriver& program, Recording& record, unsigned long keysym, const std::string& name) {
  const WindowId box = program.message();
  check(box != 0, "no message for " + name);
  record(box, name);
  check(program.answer(box, keysym), "the message for " + name + " did not go");
}

// A message box that a main-window command shows, pictured and answered with keysym.
void message(ProgramDriver& program, WindowId mainWindow, Recording& record, const QRect& button,
             unsigned long keysym, const std::string& name) {
  program.click(mainWindow, e2e::centre(button));
  pictureBox(program, record, keysym, name);
}

// A window that a main-window command opens, pictured and closed again.
void dialog(ProgramDriver& program, WindowId mainWindow, Recording& record, const QRect& button,
            const std::string& title, const std::string& name) {
  program.click(mainWindow, e2e::centre(button));
  const WindowId window = program.window(title);
  check(window != 0, "\"" + title + "\" did not open");
  record(window, name);
  program.closeWindow(window);
  check(program.gone(window), "\"" + title + "\" did not close");
}

// The throttle dialog as it opens, then its first field given the kind "Tastatur drücken".
void throttleDialog(ProgramDriver& program, WindowId mainWindow, Recording& record) {
  program.click(mainWindow, e2e::centre(e2e::mainWindow::throttle()));
  const WindowId dialog = program.window("Schubregler konfigurieren");
  check(dialog != 0, "the throttle dialog did not open");
  record(dialog, "throttle_dialog");
  const QRect client(0, 0, ui::px(ui::throttle_dialog_layout::kWidth),
                     ui::px(ui::throttle_dialog_layout::kHeight));
  check(program.untilShown(dialog, client,
                           [&] { program.click(dialog, e2e::centre(e2e::throttleDialog::firstField())); }),
        "the throttle dialog did not pick its first field");
  check(program.untilShown(dialog, client,
                           [&] { program.click(dialog, e2e::centre(e2e::throttleDialog::kind(2))); }),
        "the throttle dialog did not show the key's properties");
  record(dialog, "throttle_dialog_key");
  program.closeWindow(dialog);
  check(program.gone(dialog), "the throttle dialog did not close");
}

// The button dialog with pad button 0 chosen by pressing it on the pad, given the key "j"
// with its property frame, then pad button 1 given the wheel with its step; not saved.
void buttonDialog(ProgramDriver& program, WindowId mainWindow, Recording& record) {
  program.click(mainWindow, e2e::centre(e2e::mainWindow::editButton()));
  const WindowId dialog = program.window(e2e::buttonDialog::title());
  check(dialog != 0, "the button dialog did not open");
  check(e2e::buttonDialog::choose(program, dialog, 0), "the button dialog did not take the pad button");
  check(program.untilShown(dialog, e2e::buttonDialog::client(),
                           [&] { program.click(dialog, e2e::centre(e2e::buttonDialog::key())); }),
        "the button dialog did not show the key's properties");
  program.click(dialog, e2e::centre(e2e::buttonDialog::capture()));
  program.focus(dialog);
  program.key(XK_j);
  record(dialog, "button_dialog");
  check(e2e::buttonDialog::choose(program, dialog, 1), "the button dialog did not take the second pad button");
  check(e2e::buttonDialog::chooseMouse(program, dialog, 3), "the button dialog did not show the mouse's properties");
  record(dialog, "button_dialog_wheel");
  program.closeWindow(dialog);
  check(program.gone(dialog), "the button dialog did not close");
}

void record(const std::filesystem::path& shotFolder) {
  ProgramDriver program;
  try {
    Recording record(program, shotFolder);
    check(program.confirmMessage(), "no message about the new scheme database");
    const WindowId mainWindow = program.window("Tolvani");
    check(mainWindow != 0, "the main window did not show");

    // Without a scheme the window shows only its upper part.
    check(e2e::mainWindow::compact(program, mainWindow),
          "the main window is not compact without schemes");
    record(mainWindow, "main_window_compact");
    check(e2e::mainWindow::createScheme(program, mainWindow, kScheme), "the scheme was not made");
    record(mainWindow, "main_window");

    buttonDialog(program, mainWindow, record);
    dialog(program, mainWindow, record, e2e::mainWindow::calibrateAxes(), "Achsen zuordnen", "axis_dialog");
    throttleDialog(program, mainWindow, record);
    stickEditor(program, mainWindow, record, store::kLeftStick, e2e::mainWindow::leftStick(), "left_stick_editor");
    stickEditor(program, mainWindow, record, store::kRightStick, e2e::mainWindow::rightStick(), "right_stick_editor");
    runWindow(program, mainWindow, record);
    check(program.window("Tolvani") == mainWindow,
          "the main window did not come back after the run");

    // The question before a scheme goes, answered "Nein"; then a typed name that is no scheme.
    message(program, mainWindow, record, e2e::mainWindow::deleteScheme(), XK_Escape,
            "delete_question");
    program.click(mainWindow, e2e::centre(e2e::mainWindow::schemeBox()));
    program.focus(mainWindow);
    program.key(XK_End);
    program.type("Neu");
    message(program, mainWindow, record, e2e::mainWindow::startScheme(), XK_Return,
            "no_such_scheme");
    program.closeWindow(mainWindow);
    check(program.end() == 0, "the program did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << program.log();
    throw;
  }
}

// The notice of a start without a guardian, in a folder that holds a scheme database
// already, so that it is the only message.
void withoutGuardian(const std::filesystem::path& shotFolder) {
  ProgramDriver program([](const std::filesystem::path& folder) {
    std::filesystem::remove(folder / platform::kGuardianName);
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  try {
    Recording record(program, shotFolder);
    pictureBox(program, record, XK_Return, "no_guardian");
    program.closeWindow(program.window("Tolvani"));
    check(program.end() == 0, "the program without a guardian did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << program.log();
    throw;
  }
}

// The box of a second start on the display where the program runs.
void secondStart(const std::filesystem::path& shotFolder) {
  ProgramDriver program([](const std::filesystem::path& folder) {
    store::createDatabase((folder / "Belegung.qmb").string());
  });
  std::optional<ProgramDriver> second;
  try {
    const WindowId mainWindow = program.window("Tolvani");
    check(mainWindow != 0, "the main window did not show");
    second.emplace(nullptr, std::vector<std::string>{}, program.programFolder());
    Recording record(*second, shotFolder);
    pictureBox(*second, record, XK_Return, "already_running");
    check(second->end() == 0, "the second start did not end cleanly");
    program.closeWindow(mainWindow);
    check(program.end() == 0, "the program did not end cleanly after a second start");
  } catch (const std::exception&) {
    std::cerr << program.log() << (second ? second->log() : "");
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
  ProgramDriver program;
  try {
    Recording record(program, shotFolder);
    check(program.confirmMessage(), "no message about the new scheme database on " + screen);
    const WindowId mainWindow = program.window("Tolvani");
    check(mainWindow != 0, "the main window did not show on " + screen);
    check(e2e::mainWindow::createScheme(program, mainWindow, kScheme), "the scheme was not made on " + screen);
    createZones(program, store::kLeftStick);
    program.click(mainWindow, e2e::centre(e2e::mainWindow::leftStick()));
    e2e::StickEditor editor(program, program.window(kScheme), store::kLeftStick);
    check(editor.window() != 0, "the zone editor did not open on " + screen);
    const std::string picture = "left_stick_editor_" + screen;
    record(editor.window(), picture);
    if (editor.scrollToBottom()) record(editor.window(), picture + "_bottom");
    program.closeWindow(editor.window());
    check(program.gone(editor.window()), "the zone editor did not close on " + screen);
    for (const Opened& w : windows) dialog(program, mainWindow, record, w.button, w.title, w.picture + "_" + screen);
    program.closeWindow(mainWindow);
    check(program.end() == 0, "the program did not end cleanly on " + screen);
  } catch (const std::exception&) {
    std::cerr << program.log();
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path shotFolder = argc > 1 ? argv[1] : "build/screenshots";
  try {
    std::filesystem::create_directories(shotFolder);
    record(shotFolder);
    withoutGuardian(shotFolder);
    secondStart(shotFolder);
    // A laptop's screen with a panel at the top, and a smaller one with a panel at the bottom.
    smallScreen(shotFolder, "1366x768", {0, 32, 1366, 736}, {});
    smallScreen(shotFolder, "1024x600", {0, 0, 1024, 568},
                {{e2e::mainWindow::editButton(), e2e::buttonDialog::title(), "button_dialog"},
                 {e2e::mainWindow::throttle(), "Schubregler konfigurieren", "throttle_dialog"}});
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
