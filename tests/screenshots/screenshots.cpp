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
using e2e::Fenster;
using e2e::ProgramDriver;

constexpr const char* kSchema = "Rennen";

void pruefen(bool ok, const std::string& was) {
  if (!ok) throw std::runtime_error("screenshots: " + was);
}

class Aufnahme {
 public:
  Aufnahme(ProgramDriver& programm, std::filesystem::path ordner)
      : programm_(programm), ordner_(std::move(ordner)) {}

  // The window as it stands on the screen now, windows above it included.
  void operator()(Fenster window, const std::string& name) {
    const std::filesystem::path datei = ordner_ / (name + ".png");
    pruefen(programm_.bildSpeichern(window, datei), "cannot save " + datei.string());
    std::cout << datei.string() << '\n';
  }

 private:
  ProgramDriver& programm_;
  std::filesystem::path ordner_;
};

// A line and zone action per kind for a stick of the scheme, as the editor would store them:
// a second line beyond the centre lines on every side, and the actions keyed by the zones
// that hold the given points.
void zonenAnlegen(ProgramDriver& programm, const store::StickTabelle& stick) {
  auto db = platform::Database::openExisting((programm.ordner() / "Belegung.qmb").string());
  store::StandardLinienAnlegen(db, stick.linien, kSchema);
  const std::array<std::int32_t, 4> zweite{12000, 53000, 11000, 54000};
  std::string setzen;
  for (int d = 0; d < 4; ++d)
    setzen += std::string(d == 0 ? "" : ", ") + "\"" + store::LinienSpalte(0, d) + "\" = " +
              std::to_string(zweite[static_cast<std::size_t>(d)]);
  db.execute(std::string("UPDATE \"") + stick.linien + "\" SET " + setzen + " WHERE \"Schemaname\" = '" +
             kSchema + "' AND \"Index\" = 2");

  zone_editor::EbenenLinien linien{};
  linien[1] = store::StandardMittelzone;
  linien[2] = zweite;
  struct Zone {
    std::int32_t x, y;
    std::string aktion;
  };
  const std::vector<Zone> zonen{
      {5000, 32767, store::MausBewegungSchreiben({.direction = 0, .schritt = 5, .intervall = 20})},
      {20000, 32767, store::MausBewegungSchreiben({.direction = 0, .schritt = 1, .intervall = 20})},
      {45000, 32767, store::ZonenTasteSchreiben({.taste = 87})},
      {60000, 32767, store::MausTasteSchreiben({.option = 0})},
      {32767, 5000, store::AbsolutePositionSchreiben(0)},
      {32767, 60000, store::AbsolutePositionSchreiben(2, 400, 300)},
      {5000, 5000, store::ZonenTasteSchreiben({.taste = 32, .real = false, .haltezeit = 100})},
      {60000, 60000, store::ZonenArtText(store::kSperrfeld)},
      {32767, 20000, store::MausTasteSchreiben({.option = 3, .rad = 2})},
  };
  for (const Zone& z : zonen) {
    const auto b = zone_editor::BereichSuchen(linien, z.x, z.y).Bereich;
    db.insert(stick.aktionen, {{"Schemaname", kSchema}, {"Umschalt", 0}, {"Links", b[0]}, {"Rechts", b[1]},
                               {"Oben", b[2]}, {"Unten", b[3]}, {"Aktion", z.aktion}});
  }
}

// The background-picture window that "Hintergrund" opens from an editor, pictured and closed:
// the editor comes back.
void hintergrund(ProgramDriver& programm, e2e::StickEditor& editor, Aufnahme& aufnehmen) {
  editor.befehl(2);
  const Fenster fenster = programm.fenster("Shote the Screen");
  pruefen(fenster != 0, "the background-picture window did not open");
  aufnehmen(fenster, "background_window");
  programm.schliessen(fenster);
  pruefen(programm.verschwunden(fenster), "the background-picture window did not close");
  pruefen(programm.fenster(kSchema) == editor.fenster(), "the zone editor did not come back");
}

// A zone editor opened from the main window, pictured alone and with the action frame open on
// the zone that holds a key; the left one also opens its background-picture window.
void stickEditor(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen, const store::StickTabelle& stick,
                 const QRect& knopf, const std::string& name) {
  zonenAnlegen(programm, stick);
  programm.klicken(haupt, e2e::mitte(knopf));
  e2e::StickEditor editor(programm, programm.fenster(kSchema), stick);
  pruefen(editor.fenster() != 0, "the zone editor did not open");
  aufnehmen(editor.fenster(), name);
  pruefen(editor.aktionOeffnen(editor.bei(45000, 32767)), "the action frame did not open");
  aufnehmen(editor.fenster(), name + "_action");
  // Closed where it stores nothing new; opened again near the right edge, where it
  // stands inside the square rather than around the pointer.
  programm.klicken(editor.fenster(), editor.bei(10000, 60000));
  pruefen(editor.aktionOeffnen(editor.bei(52000, 32767)), "the action frame did not open near the edge");
  aufnehmen(editor.fenster(), name + "_action_edge");
  programm.klicken(editor.fenster(), editor.bei(10000, 60000));
  if (&stick == &store::kLinkerStick) hintergrund(programm, editor, aufnehmen);
  editor.befehl(0);
  pruefen(programm.verschwunden(editor.fenster()), "the zone editor did not close");
  pruefen(programm.fenster("Tolvani") == haupt, "the main window did not come back");
}

// The run window, pictured running and paused by "Stop" (the caption shows the held keys,
// none), and closed.
void laufFenster(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::mitte(e2e::haupt::schemaStarten()));
  const Fenster lauf = programm.fenster("Schema gestartet");
  pruefen(lauf != 0, "the run window did not open");
  aufnehmen(lauf, "run_window");
  programm.klicken(lauf, e2e::mitte(e2e::lauf::stop()));
  aufnehmen(lauf, "run_window_paused");
  programm.schliessen(lauf);
  pruefen(programm.verschwunden(lauf), "the run window did not close");
}

// The message box the program shows next, pictured and answered with keysym.
void pictureBox(ProgramDriver& programm, Aufnahme& aufnehmen, unsigned long keysym, const std::string& name) {
  const Fenster box = programm.meldung();
  pruefen(box != 0, "no message for " + name);
  aufnehmen(box, name);
  pruefen(programm.antworten(box, keysym), "the message for " + name + " did not go");
}

// A message box that a main-window command shows, pictured and answered with keysym.
void meldung(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen, const QRect& knopf,
             unsigned long keysym, const std::string& name) {
  programm.klicken(haupt, e2e::mitte(knopf));
  pictureBox(programm, aufnehmen, keysym, name);
}

// A window that a main-window command opens, pictured and closed again.
void dialog(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen, const QRect& knopf,
            const std::string& titel, const std::string& name) {
  programm.klicken(haupt, e2e::mitte(knopf));
  const Fenster window = programm.fenster(titel);
  pruefen(window != 0, "\"" + titel + "\" did not open");
  aufnehmen(window, name);
  programm.schliessen(window);
  pruefen(programm.verschwunden(window), "\"" + titel + "\" did not close");
}

// The throttle dialog as it opens, then its first field given the kind "Tastatur drücken".
void schubDialog(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::mitte(e2e::haupt::schubregler()));
  const Fenster dialog = programm.fenster("Schubregler konfigurieren");
  pruefen(dialog != 0, "the throttle dialog did not open");
  aufnehmen(dialog, "throttle_dialog");
  const QRect client(0, 0, ui::px(ui::throttle_dialog_layout::kBreite),
                     ui::px(ui::throttle_dialog_layout::kHoehe));
  pruefen(programm.bisGezeigt(dialog, client,
                              [&] { programm.klicken(dialog, e2e::mitte(e2e::schubDialog::erstesFeld())); }),
          "the throttle dialog did not pick its first field");
  pruefen(programm.bisGezeigt(dialog, client,
                              [&] { programm.klicken(dialog, e2e::mitte(e2e::schubDialog::art(2))); }),
          "the throttle dialog did not show the key's properties");
  aufnehmen(dialog, "throttle_dialog_key");
  programm.schliessen(dialog);
  pruefen(programm.verschwunden(dialog), "the throttle dialog did not close");
}

// The button dialog with pad button 0 chosen by pressing it on the pad, given the key "j"
// with its property frame, then pad button 1 given the wheel with its step; not saved.
void knopfDialog(ProgramDriver& programm, Fenster haupt, Aufnahme& aufnehmen) {
  programm.klicken(haupt, e2e::mitte(e2e::haupt::buttonBearbeiten()));
  const Fenster dialog = programm.fenster(e2e::knopfDialog::titel());
  pruefen(dialog != 0, "the button dialog did not open");
  pruefen(e2e::knopfDialog::waehlen(programm, dialog, 0), "the button dialog did not take the pad button");
  pruefen(programm.bisGezeigt(dialog, e2e::knopfDialog::client(),
                              [&] { programm.klicken(dialog, e2e::mitte(e2e::knopfDialog::taste())); }),
          "the button dialog did not show the key's properties");
  programm.klicken(dialog, e2e::mitte(e2e::knopfDialog::fangen()));
  programm.fokus(dialog);
  programm.taste(XK_j);
  aufnehmen(dialog, "button_dialog");
  pruefen(e2e::knopfDialog::waehlen(programm, dialog, 1), "the button dialog did not take the second pad button");
  pruefen(e2e::knopfDialog::mausWaehlen(programm, dialog, 3), "the button dialog did not show the mouse's properties");
  aufnehmen(dialog, "button_dialog_wheel");
  programm.schliessen(dialog);
  pruefen(programm.verschwunden(dialog), "the button dialog did not close");
}

void aufnehmen(const std::filesystem::path& ordner) {
  ProgramDriver programm;
  try {
    Aufnahme aufnehmen(programm, ordner);
    pruefen(programm.meldungBestaetigen(), "no message about the new scheme database");
    const Fenster haupt = programm.fenster("Tolvani");
    pruefen(haupt != 0, "the main window did not show");

    // Without a scheme the window shows only its upper part.
    pruefen(e2e::haupt::kompakt(programm, haupt), "the main window is not compact without schemes");
    aufnehmen(haupt, "main_window_compact");
    pruefen(e2e::haupt::schemaAnlegen(programm, haupt, kSchema), "the scheme was not made");
    aufnehmen(haupt, "main_window");

    knopfDialog(programm, haupt, aufnehmen);
    dialog(programm, haupt, aufnehmen, e2e::haupt::achsenKalibrieren(), "Achsen zuordnen", "axis_dialog");
    schubDialog(programm, haupt, aufnehmen);
    stickEditor(programm, haupt, aufnehmen, store::kLinkerStick, e2e::haupt::linkerStick(), "left_stick_editor");
    stickEditor(programm, haupt, aufnehmen, store::kRechterStick, e2e::haupt::rechterStick(), "right_stick_editor");
    laufFenster(programm, haupt, aufnehmen);
    pruefen(programm.fenster("Tolvani") == haupt, "the main window did not come back after the run");

    // The question before a scheme goes, answered "Nein"; then a typed name that is no scheme.
    meldung(programm, haupt, aufnehmen, e2e::haupt::schemaLoeschen(), XK_Escape, "delete_question");
    programm.klicken(haupt, e2e::mitte(e2e::haupt::schemaBox()));
    programm.fokus(haupt);
    programm.taste(XK_End);
    programm.tippen("Neu");
    meldung(programm, haupt, aufnehmen, e2e::haupt::schemaStarten(), XK_Return, "no_such_scheme");
    programm.schliessen(haupt);
    pruefen(programm.ende() == 0, "the program did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

// The notice of a start without a guardian, in a folder that holds a scheme database
// already, so that it is the only message.
void withoutGuardian(const std::filesystem::path& ordner) {
  ProgramDriver programm([](const std::filesystem::path& folder) {
    std::filesystem::remove(folder / platform::kGuardianName);
    store::DatenbankAnlegen((folder / "Belegung.qmb").string());
  });
  try {
    Aufnahme aufnehmen(programm, ordner);
    pictureBox(programm, aufnehmen, XK_Return, "no_guardian");
    programm.schliessen(programm.fenster("Tolvani"));
    pruefen(programm.ende() == 0, "the program without a guardian did not end cleanly");
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

// The box of a second start on the display where the program runs.
void secondStart(const std::filesystem::path& ordner) {
  ProgramDriver programm([](const std::filesystem::path& folder) {
    store::DatenbankAnlegen((folder / "Belegung.qmb").string());
  });
  std::optional<ProgramDriver> second;
  try {
    const Fenster haupt = programm.fenster("Tolvani");
    pruefen(haupt != 0, "the main window did not show");
    second.emplace(nullptr, std::vector<std::string>{}, programm.ordner());
    Aufnahme aufnehmen(*second, ordner);
    pictureBox(*second, aufnehmen, XK_Return, "already_running");
    pruefen(second->ende() == 0, "the second start did not end cleanly");
    programm.schliessen(haupt);
    pruefen(programm.ende() == 0, "the program did not end cleanly after a second start");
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
void smallScreen(const std::filesystem::path& ordner, const std::string& screen, const QRect& area,
                 const std::vector<Opened>& windows) {
  e2e::OwnXServer server({"-screen", "0", screen + "x24"});
  const e2e::ScopedEnv display("DISPLAY", server.name());
  const e2e::WorkArea panels(area);
  ProgramDriver programm;
  try {
    Aufnahme aufnehmen(programm, ordner);
    pruefen(programm.meldungBestaetigen(), "no message about the new scheme database on " + screen);
    const Fenster haupt = programm.fenster("Tolvani");
    pruefen(haupt != 0, "the main window did not show on " + screen);
    pruefen(e2e::haupt::schemaAnlegen(programm, haupt, kSchema), "the scheme was not made on " + screen);
    zonenAnlegen(programm, store::kLinkerStick);
    programm.klicken(haupt, e2e::mitte(e2e::haupt::linkerStick()));
    e2e::StickEditor editor(programm, programm.fenster(kSchema), store::kLinkerStick);
    pruefen(editor.fenster() != 0, "the zone editor did not open on " + screen);
    const std::string picture = "left_stick_editor_" + screen;
    aufnehmen(editor.fenster(), picture);
    if (editor.scrollToBottom()) aufnehmen(editor.fenster(), picture + "_bottom");
    programm.schliessen(editor.fenster());
    pruefen(programm.verschwunden(editor.fenster()), "the zone editor did not close on " + screen);
    for (const Opened& w : windows) dialog(programm, haupt, aufnehmen, w.button, w.title, w.picture + "_" + screen);
    programm.schliessen(haupt);
    pruefen(programm.ende() == 0, "the program did not end cleanly on " + screen);
  } catch (const std::exception&) {
    std::cerr << programm.protokoll();
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path ordner = argc > 1 ? argv[1] : "build/screenshots";
  try {
    std::filesystem::create_directories(ordner);
    aufnehmen(ordner);
    withoutGuardian(ordner);
    secondStart(ordner);
    // A laptop's screen with a panel at the top, and a smaller one with a panel at the bottom.
    smallScreen(ordner, "1366x768", {0, 32, 1366, 736}, {});
    smallScreen(ordner, "1024x600", {0, 0, 1024, 568},
                {{e2e::haupt::buttonBearbeiten(), e2e::knopfDialog::titel(), "button_dialog"},
                 {e2e::haupt::schubregler(), "Schubregler konfigurieren", "throttle_dialog"}});
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
