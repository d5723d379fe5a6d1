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
constexpr double kEinheiten = 65535.0;

// The main window's client height at an outer height in twips.
int hoehe(int aussen) { return ui::px(aussen - ui::kRahmenHoehe); }

}  // namespace

namespace haupt {

bool voll(ProgramDriver& programm, Fenster window) {
  return warten([&] { return programm.groesse(window).y == hoehe(ui::MainWindowControls::kHoeheVoll); });
}

bool kompakt(ProgramDriver& programm, Fenster window) {
  return warten([&] { return programm.groesse(window).y == hoehe(ui::MainWindowControls::kHoeheKompakt); });
}

bool schemaAnlegen(ProgramDriver& programm, Fenster window, const std::string& name) {
  programm.klicken(window, mitte(schemaNeu()));
  if (!kompakt(programm, window)) return false;
  programm.fokus(window);
  programm.tippen(name);
  programm.klicken(window, mitte(schemaNeu()));
  if (!voll(programm, window)) return false;
  return warten([&] {
    auto db = platform::Database::openExisting((programm.ordner() / "Belegung.qmb").string());
    return db.select("tblTastatur", {{"Schemaname", name}}).count() == 1;
  });
}

void typeSchemeName(ProgramDriver& programm, Fenster window, const std::string& name) {
  programm.raiseWindow(window);
  programm.klicken(window, mitte(schemaBox()));
  programm.fokus(window);
  programm.taste(XK_a, XK_Control_L);
  programm.tippen(name);
}

}  // namespace haupt

namespace knopfDialog {

bool waehlen(ProgramDriver& programm, Fenster dialog, int knopf) {
  tests::TestPadZustand pad;
  pad.knoepfe[static_cast<std::size_t>(knopf)] = 1;
  const bool gewaehlt = programm.bisGezeigt(dialog, client(), [&] { programm.pad(pad); });
  programm.pad({});
  return gewaehlt;
}

bool mausWaehlen(ProgramDriver& programm, Fenster dialog, int o) {
  if (!programm.bisGezeigt(dialog, mausRahmen(), [&] { programm.klicken(dialog, mitte(maus())); }))
    return false;
  programm.klicken(dialog, mitte(mausOption(o)));
  return true;
}

}  // namespace knopfDialog

Punkt StickEditor::bei(double x, double y) const {
  return {static_cast<int>(x * ui::px(stick_.clientBreite) / kEinheiten),
          static_cast<int>(y * ui::px(C::kClientHoehe) / kEinheiten) - scrolled_};
}

double StickEditor::einheitX(int x) const { return x * kEinheiten / ui::px(stick_.clientBreite); }
double StickEditor::einheitY(int y) const { return (y + scrolled_) * kEinheiten / ui::px(C::kClientHoehe); }

bool StickEditor::scrollToBottom() {
  const Punkt size = programm_.groesse(window_);
  // Room for the bar beside the square, else a bar below it takes some of the height.
  if (size.x <= ui::px(stick_.clientBreite)) return false;
  scrolled_ = std::max(0, ui::px(C::kClientHoehe) - size.y);
  // The wheel turns on until the docked panels show their top edges where they lie with the
  // bottom edge in sight; a turn there moves nothing. A pause in the picture proves nothing:
  // on a busy machine turns arrive late.
  const auto turnDown = [&] { programm_.klicken(window_, {size.x / 2, size.y / 2}, 5); };
  return warten([&] {
    if (docked()) return true;
    turnDown();
    return false;
  });
}

std::string StickEditor::colour(const QRect& area) const {
  const std::string pixel = programm_.pixel(window_, area);
  for (std::size_t i = 4; i + 4 <= pixel.size(); i += 4)
    if (pixel.compare(i, 4, pixel, 0, 4) != 0) return {};
  return pixel.substr(0, 4);
}

std::string StickEditor::rowColour(int x, int y) const {
  return colour(QRect(x, y, ui::px(L::kLeistenBreite), 1));
}

std::string StickEditor::dockedEdge() const {
  return rowColour(ui::px(L::kUmschaltenLinks), bei(0, C::kAngedockt).y);
}

bool StickEditor::docked() const {
  // Both panels' top edges in one colour, and their left edges below it, which the square
  // with its lines and grid does not show in that shape; above them the square, not that
  // colour, as in a window that is not painted yet.
  const int top = bei(0, C::kAngedockt).y;
  const std::string edge = dockedEdge();
  const auto leftEdge = [&](int x) { return colour(QRect(x, top, 1, 4)); };
  return !edge.empty() && rowColour(ui::px(L::kSchaltflaecheLinks), top) == edge &&
         leftEdge(ui::px(L::kUmschaltenLinks)) == edge &&
         leftEdge(ui::px(L::kSchaltflaecheLinks)) == edge &&
         rowColour(ui::px(L::kUmschaltenLinks), top - 1) != edge;
}

void StickEditor::pfeilRechts(std::int32_t linie) {
  // The arrow of the layer's first line at that position.
  zone_editor::EbenenLinien linien{};
  linien[1][zone_editor::Rechts] = linie;
  const auto platz = zone_editor::LinieUndPfeilPlatzieren(linien, zone_editor::Rechts, 1);
  const int seite = ui::px(C::kPfeilGroesse);
  programm_.klicken(window_,
                    bei(platz->pfeilLinks, platz->pfeilOben) + Punkt{seite / 2, seite / 2});
}

QRect StickEditor::imRahmen(const QRect& platz) const {
  const Punkt ecke = bei(rahmen_.links, rahmen_.oben);
  return platz.translated(ecke.x, ecke.y);
}

QRect StickEditor::imEigenschaftsrahmen(const QRect& platz) const {
  return imRahmen(platz.translated(ui::tw(L::kAktion.Frame1).topLeft()));
}

QRect StickEditor::tastatur() const {
  return imRahmen(ui::tw(L::kAktion.Option1.down(2 * L::kAktion.Option1Step)));
}

bool StickEditor::aktionOeffnen(Punkt zone) {
  programm_.klicken(window_, zone);
  rahmen_ = zone_editor::AktionsrahmenPlatzieren(einheitX(zone.x), einheitY(zone.y),
                                                 C::kAktionBreite * kEinheiten / stick_.clientBreite,
                                                 C::kAktionHoehe * kEinheiten / C::kClientHoehe);
  return programm_.bisGezeigt(window_, tastatur(), [&] { programm_.klicken(window_, zone, 3); });
}

bool StickEditor::tastaturWaehlen() {
  return programm_.bisGezeigt(window_, imEigenschaftsrahmen(ui::tw(L::kAktion.txtTaste)),
                              [&] { programm_.klicken(window_, mitte(tastatur())); });
}

void StickEditor::tasteFangen(unsigned long keysym) {
  programm_.klicken(window_, mitte(imEigenschaftsrahmen(ui::tw(L::kAktion.txtTaste))));
  programm_.fokus(window_);
  programm_.taste(keysym);
}

void StickEditor::befehl(int n) {
  const int links = ui::px(L::kSchaltflaecheLinks);
  // The pointer on the docked strip, clear of the commands once the panel is out; at one
  // of two points a pixel apart, so that each call moves it.
  int jiggle = 0;
  const auto zeigen = [&] {
    programm_.zeigen(window_, {links + ui::px(L::kLeistenBreite / 2) + jiggle++ % 2,
                               bei(0, C::kAngedockt + C::kSchaltflaecheHoehe).y - 2});
  };
  double oben = C::kAngedockt;
  for (double h = C::kSchaltflaecheHoehe; h <= C::kSchaltflaecheGrenze; h += C::kSchieben) oben -= C::kSchieben;
  // The panel slides out in steps of 25 ms while the pointer moves on it, and in again two
  // seconds after the last step; a move the editor was not ready for (its action frame
  // still closing) slides nothing. So the pointer moves on until the panel's top edge lies
  // where it ends, which it does only after the last step, however late the steps come:
  // there a line of the colour of the panels' frames shows, as the docked panel
  // "Umschalten" shows it along its top, where the square shows its picture, lines and zones.
  warten([&] {
    const std::string frame = dockedEdge();
    if (!frame.empty() && rowColour(links, bei(0, oben).y) == frame) return true;
    zeigen();
    return false;
  });
  programm_.klicken(window_, Punkt{links, bei(0, oben).y} +
                                 mitte(ui::tw(L::kCommand1[static_cast<std::size_t>(n)])));
}

}  // namespace tolvani::e2e
