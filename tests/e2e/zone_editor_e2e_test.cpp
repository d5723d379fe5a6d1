// The left stick's zone editor in the real program, through real X input: a line added
// with its arrow, a zone given a held key through the action frame, "Test" run with the
// test pad's stick in that zone, and "End" letting go of the key.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "tests/e2e/program_e2e.h"
#include "zone_editor/frame_placement.h"
#include "zone_editor/square.h"
#include "zone_editor/zone_editor_controls.h"

namespace tolvani::e2e {
namespace {

using C = zone_editor::ZoneEditorControls;
constexpr double kEinheiten = 65535.0;

class ZoneEditorEndToEnd : public ProgramEndToEnd {
 protected:
  // The editor's client area in pixels, and a point of it at window units (x, y).
  static int breite() { return ui::px(store::kLinkerStick.clientBreite); }
  static int hoehe() { return ui::px(C::kClientHoehe); }
  static Punkt bei(double x, double y) {
    return {static_cast<int>(x * breite() / kEinheiten), static_cast<int>(y * hoehe() / kEinheiten)};
  }
  static double einheitX(int px) { return px * kEinheiten / breite(); }
  static double einheitY(int py) { return py * kEinheiten / hoehe(); }

  // The panel "Schaltfläche" slides out while the pointer rests on its docked strip; a
  // command is clicked at its place in the panel slid out all the way.
  void befehl(Fenster editor, int n) {
    const int links = ui::px(2040);
    programm->zeigen(editor, {links + ui::px(900), bei(0, C::kAngedockt + C::kSchaltflaecheHoehe).y - 2});
    double oben = C::kAngedockt;
    for (double h = C::kSchaltflaecheHoehe; h <= C::kSchaltflaecheGrenze; h += C::kSchieben) oben -= C::kSchieben;
    // Twelve slide steps of 25 ms.
    warten([] { return false; }, std::chrono::milliseconds(600));
    programm->klicken(editor, Punkt{links, bei(0, oben).y} + mitte(ui::tw(120, 900 - 360 * n, 1560, 330)));
  }
};

TEST_F(ZoneEditorEndToEnd, AZoneGivenAHeldKeyPressesItInTheTestRunAndEndLetsGo) {
  schemaAnlegen("Flug");
  programm->klicken(haupt, mitte(linkerStick()));
  // The new scheme's lines are made when an editor first reads them, and the program says so.
  ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  const Fenster editor = programm->fenster("Flug");
  ASSERT_NE(editor, 0u) << programm->protokoll();
  ASSERT_EQ(programm->groesse(editor).x, breite());

  // The arrow of the right centre line adds a second line to its right.
  const std::int32_t mitteRechts = store::StandardMittelzone[zone_editor::Rechts];
  programm->klicken(editor, bei(mitteRechts + 200, 100) + Punkt{7, 7});
  std::int32_t neueLinie = 0;
  ASSERT_TRUE(warten([&] {
    auto zeile = datenbank().select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    neueLinie = zeile.eof() ? 0 : static_cast<std::int32_t>(zeile.get(store::LinienSpalte(0, zone_editor::Rechts)).toInt());
    return neueLinie > mitteRechts;
  }));

  // Beyond the new line, at the right edge: a left press selects the zone, a right press opens
  // the action frame there.
  const Punkt zone = bei(62000, kEinheiten / 2);
  ASSERT_GT(einheitX(zone.x), neueLinie);
  programm->klicken(editor, zone);
  const double breiteRahmen = C::kAktionBreite * kEinheiten / store::kLinkerStick.clientBreite;
  const double hoeheRahmen = C::kAktionHoehe * kEinheiten / C::kClientHoehe;
  const auto platz =
      zone_editor::AktionsrahmenPlatzieren(einheitX(zone.x), einheitY(zone.y), breiteRahmen, hoeheRahmen);
  const Punkt rahmen = bei(platz.links, platz.oben);
  const QRect tastatur = ui::tw(120, 300 + 390 * 2, 2160, 300).translated(rahmen.x, rahmen.y);
  ASSERT_TRUE(programm->bisGezeigt(editor, tastatur, [&] { programm->klicken(editor, zone, 3); }));
  // "Tastatur drücken", then the capture box in its property frame, then the key.
  const QRect fangen = ui::tw(1260, 300, 1800, 315).translated(rahmen.x + ui::px(2400), rahmen.y + ui::px(180));
  ASSERT_TRUE(programm->bisGezeigt(editor, fangen, [&] { programm->klicken(editor, mitte(tastatur)); }));
  programm->klicken(editor, mitte(fangen));
  programm->fokus(editor);
  programm->taste(XK_k);
  // A press on the square beside the frame closes it and stores the action.
  programm->klicken(editor, bei(20000, 20000));
  std::string aktion;
  ASSERT_TRUE(warten([&] {
    auto zeile = datenbank().select("tblStickAktion", {{"Schemaname", "Flug"}});
    aktion = zeile.eof() ? "" : zeile.get("Aktion").toText();
    return !aktion.empty();
  })) << programm->protokoll();
  EXPECT_EQ(aktion.rfind("2,0,75", 0), 0u) << aktion;

  befehl(editor, 1);
  const Fenster lauf = programm->fenster("Schema gestartet");
  ASSERT_NE(lauf, 0u) << programm->protokoll();

  // The stick pushed right lies in that zone: the run holds "k" in the client.
  client.focus();
  client.collect();
  tests::TestPadZustand pad;
  pad.achsen[0] = 32767;
  programm->pad(pad);
  const unsigned k = client.keycodeFor(XK_k);
  ASSERT_TRUE(warten([&] {
    const auto unten = client.keysDown();
    return std::find(unten.begin(), unten.end(), k) != unten.end();
  }));


  // "End" with the stick still in the zone: the run ends and nothing stays down.
  befehl(editor, 0);
  ASSERT_TRUE(programm->verschwunden(editor));
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_TRUE(client.keysDown().empty());
  // Until then the run repeated the key at the scheme's repeat interval, and nothing else came.
  // (The click on "End" moves the focus to the program, which gets the last release.)
  const std::vector<std::string> tasten = XTestClient::texts(client.collect());
  ASSERT_FALSE(tasten.empty());
  for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(tasten[i], i % 2 == 0 ? "KeyPress k" : "KeyRelease k");
  ASSERT_NE(programm->fenster("Tolvani"), 0u);
  beenden();
}

}  // namespace
}  // namespace tolvani::e2e
