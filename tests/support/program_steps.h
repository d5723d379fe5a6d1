#pragma once
// Steps through the real program's windows that the end-to-end tests and the screenshot
// program share: where the controls stand (from the views' twips layouts) and the few
// sequences of input a user goes through to reach a window's state.

#include <QRect>
#include <string>

#include "store/stick_table.h"
#include "tests/support/program_driver.h"
#include "ui/button_dialog.h"
#include "ui/view/axis_dialog_layout.h"
#include "ui/view/button_dialog_layout.h"
#include "ui/view/main_window_layout.h"
#include "ui/view/run_window_layout.h"
#include "ui/view/throttle_dialog_layout.h"
#include "ui/view/twips.h"
#include "zone_editor/frame_placement.h"

namespace tolvani::e2e {

using WindowId = ProgramDriver::WindowId;
using Point = ProgramDriver::Point;

// The main window "Tolvani".
namespace mainWindow {
namespace L = ui::main_window_layout;
inline QRect newScheme() { return ui::tw(L::kNewScheme); }
inline QRect deleteScheme() { return ui::tw(L::kDeleteScheme); }
inline QRect schemeBox() { return ui::tw(L::kSchemeBox); }
inline QRect help() { return ui::tw(L::kHelp); }
inline QRect leftStick() { return ui::tw(L::kLeftStick); }
inline QRect rightStick() { return ui::tw(L::kRightStick); }
inline QRect throttle() { return ui::tw(L::kThrottle); }
inline QRect editButton() { return ui::tw(L::kEditButton); }
inline QRect calibrateAxes() { return ui::tw(L::kCalibrateAxes); }
inline QRect startScheme() { return ui::tw(L::kStartScheme); }

// Whether the window shows everything, or only what lies above the help button.
bool full(ProgramDriver& program, WindowId window);
bool compact(ProgramDriver& program, WindowId window);

// "Schema neu", the name typed into the emptied box, "Schema Speichern"; whether the window
// went through both phases and the database holds the scheme.
bool createScheme(ProgramDriver& program, WindowId window, const std::string& name);

// The box's text typed over with name: the window raised, a click into the box, all its text
// selected, the name typed.
void typeSchemeName(ProgramDriver& program, WindowId window, const std::string& name);
}  // namespace mainWindow

// The run window "Schema gestartet": Command1(0) "Stop".
namespace runWindow {
inline QRect stop() { return ui::tw(ui::run_window_layout::kCommand1[0]); }
}  // namespace runWindow

// The button dialog.
namespace buttonDialog {
namespace L = ui::button_dialog_layout;
inline std::string title() { return ui::ButtonDialogControls{}.Caption; }
inline QRect client() { return ui::tw(0, 0, L::kWidth, L::kHeight); }
// The kinds "Taste:" and "Maus" in the frame "Tastenereignis", the frame
// "Mausdruckeigenschaft" and its mouse option o (0..4), the key capture box, "Speichern".
inline QRect key() { return ui::tw(L::kOption1[1]).translated(ui::tw(L::kFraStatus).topLeft()); }
// An option's round button at the left of its place: a click beside a short caption hits nothing.
inline QRect roundButton(const QRect& option) { return {option.left(), option.top(), option.height(), option.height()}; }
inline QRect mouse() { return roundButton(ui::tw(L::kOption1[5]).translated(ui::tw(L::kFraStatus).topLeft())); }
inline QRect mouseFrame() { return ui::tw(L::kFamAusgabe); }
inline QRect mouseOption(int o) {
  return roundButton(ui::tw(L::kOption2[static_cast<std::size_t>(o)]).translated(ui::tw(L::kFamAusgabe).topLeft()));
}
inline QRect capture() { return ui::tw(L::kText3); }
inline QRect save() { return ui::tw(L::kSave); }

// Pad button button pressed alone until the dialog shows it chosen, then let go; whether it did.
bool choose(ProgramDriver& program, WindowId dialog, int button);
// The kind "Maus" for the chosen button, then its mouse option o; whether the frame showed.
bool chooseMouse(ProgramDriver& program, WindowId dialog, int o);
}  // namespace buttonDialog

// The throttle dialog "Schubregler konfigurieren".
namespace throttleDialog {
// The first field of the list "Feld:1", and kind k (0..3) in the frame "Aktion".
inline QRect firstField() {
  const ui::TwipsRect list = ui::throttle_dialog_layout::kList1;
  return ui::tw({list.left, list.top, list.width, 255});
}
inline QRect kind(int k) {
  namespace L = ui::throttle_dialog_layout;
  const ui::TwipsRect o = L::kAction.Option1.down(k * L::kAction.Option1Step);
  return ui::tw({L::kFraAktion.left + o.left, L::kFraAktion.top + o.top, o.width, o.height});
}
inline QRect saveScheme() { return ui::tw(ui::throttle_dialog_layout::kSaveScheme); }
}  // namespace throttleDialog

// The axis dialog "Achsen zuordnen".
namespace axisDialog {
inline QRect apply() { return ui::tw(ui::axis_dialog_layout::kApply); }
}  // namespace axisDialog

// A stick zone editor, titled with its scheme's name: its client area is the stick's square.
class StickEditor {
 public:
  StickEditor(ProgramDriver& program, WindowId window, const store::StickTabelle& stick)
      : program_(program), window_(window), stick_(stick) {}

  WindowId window() const { return window_; }
  // The point of the client area at window units (x, y), and back, as the square stands in it.
  Point at(double x, double y) const;
  double unitX(int x) const;
  double unitY(int y) const;

  // A press on the arrow of a direction's line at position (Rechts: the arrow beside its top end).
  void arrowRight(std::int32_t line);
  // A left press on the zone at point and a right press there: whether the action frame opened.
  bool openAction(Point zone);
  // In the open frame, the kind "Tastatur drücken": whether its capture box showed.
  bool chooseKeyboard();
  // Then a press on the capture box and the key: the frame's key display shows it.
  void captureKey(unsigned long keysym);
  // Command n of the panel "Schaltfläche" (0 "End", 1 "Test", 2 "Hintergrund"), clicked once
  // the panel slid out under the pointer.
  void command(int n);
  // In a window lower than the square, which scrolls it: wheel turns over the square until
  // its bottom edge shows, and the points above are taken from there on. False where the
  // window has no room for its bar beside the square, which scrolls it sideways as well, or
  // where the bottom did not show within the patience of a test.
  bool scrollToBottom();

 private:
  QRect inFrame(const QRect& place) const;
  QRect inPropertyFrame(const QRect& place) const;
  // The kind "Tastatur drücken" in the frame.
  QRect keyboard() const;
  // The colour of the area's pixels; empty where they are not of one colour.
  std::string colour(const QRect& area) const;
  // The colour of a panel-wide row of pixels at (x, y), as above.
  std::string rowColour(int x, int y) const;
  // The colour of the docked panel "Umschalten"'s top edge where it lies, as far as it shows.
  std::string dockedEdge() const;
  // Whether both panels show docked where the points of the square place them.
  bool docked() const;

  ProgramDriver& program_;
  WindowId window_;
  const store::StickTabelle& stick_;
  zone_editor::FramePlace frame_{};
  // Pixels of the square above the window's top edge.
  int scrolled_ = 0;
};

}  // namespace tolvani::e2e
