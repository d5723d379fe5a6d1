// The left stick's zone editor in the real program, through real X input: a line added
// with its arrow, a zone given a held key through the action frame, "Test" run with the
// test pad's stick in that zone, and "End" letting go of the key.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/stick_lines.h"
#include "tests/e2e/program_e2e.h"
#include "zone_editor/square.h"

namespace tolvani::e2e {
namespace {

using ZoneEditorEndToEnd = ProgramEndToEnd;

TEST_F(ZoneEditorEndToEnd, AZoneGivenAHeldKeyPressesItInTheTestRunAndEndLetsGo) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Flug")) << programm->protokoll();
  programm->klicken(haupt, mitte(haupt::linkerStick()));
  // The new scheme's lines are made when an editor first reads them, and the program says so.
  ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
  StickEditor editor(*programm, programm->fenster("Flug"), store::kLinkerStick);
  ASSERT_NE(editor.fenster(), 0u) << programm->protokoll();

  // The arrow of the right centre line adds a second line to its right.
  const std::int32_t mitteRechts = store::StandardMittelzone[zone_editor::Rechts];
  editor.pfeilRechts(mitteRechts);
  std::int32_t neueLinie = 0;
  ASSERT_TRUE(warten([&] {
    auto zeile = datenbank().select("tblStick", {{"Schemaname", "Flug"}, {"Index", 2}});
    neueLinie = zeile.eof() ? 0 : static_cast<std::int32_t>(zeile.get(store::LinienSpalte(0, zone_editor::Rechts)).toInt());
    return neueLinie > mitteRechts;
  }));

  // Beyond the new line, at the right edge, the zone holds "k" while the stick is in it.
  const Punkt zone = editor.bei(62000, 65535 / 2);
  ASSERT_GT(editor.einheitX(zone.x), neueLinie);
  ASSERT_TRUE(editor.aktionOeffnen(zone));
  ASSERT_TRUE(editor.tastaturWaehlen());
  editor.tasteFangen(XK_k);
  // A press on the square beside the frame closes it and stores the action.
  programm->klicken(editor.fenster(), editor.bei(20000, 20000));
  std::string aktion;
  ASSERT_TRUE(warten([&] {
    auto zeile = datenbank().select("tblStickAktion", {{"Schemaname", "Flug"}});
    aktion = zeile.eof() ? "" : zeile.get("Aktion").toText();
    return !aktion.empty();
  })) << programm->protokoll();
  EXPECT_EQ(aktion.rfind("2,0,75", 0), 0u) << aktion;

  editor.befehl(1);
  lauf = programm->fenster("Schema gestartet");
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
  editor.befehl(0);
  ASSERT_TRUE(programm->verschwunden(editor.fenster()));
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
