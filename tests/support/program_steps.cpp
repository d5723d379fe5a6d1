#include "tests/support/program_steps.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>

#include "platform/record_set.h"
#include "ui/main_window.h"
#include "zone_editor/line_placement.h"
#include "zone_editor/view/zone_editor_layout.h"
#include "zone_editor/zone_editor_controls.h"

namespace tolvani::e2e {

namespace {

using C = zone_editor::ZoneEditorControls;
namespace L = zone_editor::zone_editor_layout;
constexpr double kUnits = 65535.0;

// The main window's client height at an outer height in twips.
int height(int outer) { return ui::px(outer - ui::kFrameHeight); }

}  // namespace

namespace mainWindow {

bool full(ProgramDriver& program, WindowId window) {
  return wait([&] { return program.size(window).y == height(ui::MainWindowControls::kHeightFull); });
}

bool compact(ProgramDriver& program, WindowId window) {
  return wait([&] { return program.size(window).y == height(ui::MainWindowControls::kHeightCompact); });
}

bool createScheme(ProgramDriver& program, WindowId window, const std::string& name) {
  program.click(window, centre(newScheme()));
  if (!compact(program, window)) return false;
  program.focus(window);
  program.type(name);
  program.click(window, centre(newScheme()));
  if (!full(program, window)) return false;
  return wait([&] {
    auto db =
        platform::Database::openExisting((program.programFolder() / "Belegung.qmb").string());
    return db.select("tblTastatur", {{"Schemaname", name}}).count() == 1;
  });
}

void typeSchemeName(ProgramDriver& program, WindowId window, const std::string& name) {
  program.raiseWindow(window);
  program.click(window, centre(schemeBox()));
  program.focus(window);
  program.key(XK_a, XK_Control_L);
  program.type(name);
}

}  // namespace mainWindow

namespace buttonDialog {

bool choose(ProgramDriver& program, WindowId dialog, int button) {
  tests::TestPadState pad;
  pad.buttons[static_cast<std::size_t>(button)] = 1;
  const bool chosen = program.untilShown(dialog, client(), [&] { program.pad(pad); });
  program.pad({});
  return chosen;
}

bool chooseMouse(ProgramDriver& program, WindowId dialog, int o) {
  if (!program.untilShown(dialog, mouseFrame(),
                          [&] { program.click(dialog, centre(mouse())); }))
    return false;
  program.click(dialog, centre(mouseOption(o)));
  return true;
}

}  // namespace buttonDialog

Point StickEditor::at(double x, double y) const {
  return {static_cast<int>(x * ui::px(stick_.clientWidth) / kUnits),
          static_cast<int>(y * ui::px(C::kClientHeight) / kUnits) - scrolled_};
}

double StickEditor::unitX(int x) const { return x * kUnits / ui::px(stick_.clientWidth); }
double StickEditor::unitY(int y) const { return (y + scrolled_) * kUnits / ui::px(C::kClientHeight); }

bool StickEditor::scrollToBottom() {
  const Point size = program_.size(window_);
  // Room for the bar beside the square, else a bar below it takes some of the height.
  if (size.x <= ui::px(stick_.clientWidth)) return false;
  scrolled_ = std::max(0, ui::px(C::kClientHeight) - size.y);
  // The wheel turns on until the docked panels show their top edges where they lie with the
  // bottom edge in sight; a turn there moves nothing. A pause in the picture proves nothing:
  // on a busy machine turns arrive late.
  const auto turnDown = [&] { program_.click(window_, {size.x / 2, size.y / 2}, 5); };
  return wait([&] {
    if (docked()) return true;
    turnDown();
    return false;
  });
}

std::string StickEditor::colour(const QRect& area) const {
  const std::string pixel = program_.pixel(window_, area);
  for (std::size_t i = 4; i + 4 <= pixel.size(); i += 4)
    if (pixel.compare(i, 4, pixel, 0, 4) != 0) return {};
  return pixel.substr(0, 4);
}

std::string StickEditor::rowColour(int x, int y) const {
  return colour(QRect(x, y, ui::px(L::kPanelWidth), 1));
}

std::string StickEditor::dockedEdge() const {
  return rowColour(ui::px(L::kShiftPanelLeft), at(0, C::kDocked).y);
}

bool StickEditor::docked() const {
  // Both panels' top edges in one colour, and their left edges below it, which the square
  // with its lines and grid does not show in that shape; above them the square, not that
  // colour, as in a window that is not painted yet.
  const int top = at(0, C::kDocked).y;
  const std::string edge = dockedEdge();
  const auto leftEdge = [&](int x) { return colour(QRect(x, top, 1, 4)); };
  return !edge.empty() && rowColour(ui::px(L::kButtonPanelLeft), top) == edge &&
         leftEdge(ui::px(L::kShiftPanelLeft)) == edge &&
         leftEdge(ui::px(L::kButtonPanelLeft)) == edge &&
         rowColour(ui::px(L::kShiftPanelLeft), top - 1) != edge;
}

void StickEditor::arrowRight(std::int32_t line) {
  // The arrow of the layer's first line at that position.
  zone_editor::EbenenLinien lines{};
  lines[1][zone_editor::Rechts] = line;
  const auto place = zone_editor::placeLineAndArrow(lines, zone_editor::Rechts, 1);
  const int side = ui::px(C::kArrowSize);
  program_.click(window_,
                 at(place->arrowLeft, place->arrowTop) + Point{side / 2, side / 2});
}

QRect StickEditor::inFrame(const QRect& place) const {
  const Point corner = at(frame_.left, frame_.top);
  return place.translated(corner.x, corner.y);
}

QRect StickEditor::inPropertyFrame(const QRect& place) const {
  return inFrame(place.translated(ui::tw(L::kAction.Frame1).topLeft()));
}

QRect StickEditor::keyboard() const {
  return inFrame(ui::tw(L::kAction.Option1.down(2 * L::kAction.Option1Step)));
}

bool StickEditor::openAction(Point zone) {
  program_.click(window_, zone);
  frame_ = zone_editor::placeActionFrame(unitX(zone.x), unitY(zone.y),
                                         C::kActionWidth * kUnits / stick_.clientWidth,
                                         C::kActionHeight * kUnits / C::kClientHeight);
  return program_.untilShown(window_, keyboard(), [&] { program_.click(window_, zone, 3); });
}

bool StickEditor::chooseKeyboard() {
  return program_.untilShown(window_, inPropertyFrame(ui::tw(L::kAction.txtTaste)),
                             [&] { program_.click(window_, centre(keyboard())); });
}

void StickEditor::captureKey(unsigned long keysym) {
  program_.click(window_, centre(inPropertyFrame(ui::tw(L::kAction.txtTaste))));
  program_.focus(window_);
  program_.key(keysym);
}

void StickEditor::command(int n) {
  const int left = ui::px(L::kButtonPanelLeft);
  // The pointer on the docked strip, clear of the commands once the panel is out; at one
  // of two points a pixel apart, so that each call moves it.
  int jiggle = 0;
  const auto hover = [&] {
    program_.pointAt(window_, {left + ui::px(L::kPanelWidth / 2) + jiggle++ % 2,
                               at(0, C::kDocked + C::kButtonPanelHeight).y - 2});
  };
  double top = C::kDocked;
  for (double h = C::kButtonPanelHeight; h <= C::kButtonPanelLimit; h += C::kSlideStep) top -= C::kSlideStep;
  // The panel slides out in steps of 25 ms while the pointer moves on it, and in again two
  // seconds after the last step; a move the editor was not ready for (its action frame
  // still closing) slides nothing. So the pointer moves on until the panel's top edge lies
  // where it ends, which it does only after the last step, however late the steps come:
  // there a line of the colour of the panels' frames shows, as the docked panel
  // "Umschalten" shows it along its top, where the square shows its picture, lines and zones.
  wait([&] {
    const std::string frame = dockedEdge();
    if (!frame.empty() && rowColour(left, at(0, top).y) == frame) return true;
    hover();
    return false;
  });
  program_.click(window_, Point{left, at(0, top).y} +
                                 centre(ui::tw(L::kCommand1[static_cast<std::size_t>(n)])));
}

}  // namespace tolvani::e2e
