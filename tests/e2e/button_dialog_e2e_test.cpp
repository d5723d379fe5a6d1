// A scheme made and played in the real program, through real X input: the scheme created
// in the main window, a pad button chosen in the button dialog by pressing it on the test
// pad and given a key captured from the keyboard, the scheme started, the pad button
// typing that key in the client, and the stop letting go of it.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

using ButtonDialogEndToEnd = ProgramEndToEnd;

TEST_F(ButtonDialogEndToEnd, APadButtonGivenACapturedKeyTypesItInTheRunAndTheStopLetsGo) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  programm->klicken(haupt, mitte(haupt::buttonBearbeiten()));
  const Fenster dialog = programm->fenster(knopfDialog::titel());
  ASSERT_NE(dialog, 0u) << programm->protokoll();

  // Pad button 0 pressed alone becomes the chosen button; its kind "Taste:" and a key
  // captured in the capture box make its entry, "Speichern" stores it.
  tests::TestPadZustand pad;
  pad.knoepfe[0] = 1;
  ASSERT_TRUE(programm->bisGezeigt(dialog, knopfDialog::client(), [&] { programm->pad(pad); }));
  programm->pad({});
  programm->klicken(dialog, mitte(knopfDialog::taste()));
  programm->klicken(dialog, mitte(knopfDialog::fangen()));
  programm->fokus(dialog);
  programm->taste(XK_j);
  programm->klicken(dialog, mitte(knopfDialog::speichern()));
  std::string eintrag;
  ASSERT_TRUE(warten([&] {
    auto zeile = datenbank().select("tblTastatur", {{"Schemaname", "Jagd"}});
    eintrag = zeile.eof() ? "" : zeile.get("btn1").toText();
    return eintrag.rfind("1,74,", 0) == 0;
  })) << eintrag;
  programm->schliessen(dialog);
  ASSERT_TRUE(programm->verschwunden(dialog));

  // The pad button types "j" into the client while the run holds the focus away from itself.
  ASSERT_NO_FATAL_FAILURE(starten());
  programm->pad(pad);
  ASSERT_TRUE(warten([&] { return unten(XK_j); }));
  programm->pad({});
  ASSERT_TRUE(warten([&] { return !unten(XK_j); }));
  const std::vector<std::string> tasten = XTestClient::texts(client.collect());
  ASSERT_FALSE(tasten.empty());
  EXPECT_EQ(tasten.back(), "KeyRelease j");
  for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(tasten[i], i % 2 == 0 ? "KeyPress j" : "KeyRelease j");

  // Held again, then the run window closed: the stop lets go and the main window comes back.
  programm->pad(pad);
  ASSERT_TRUE(warten([&] { return unten(XK_j); }));
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_TRUE(client.keysDown().empty());
  const std::vector<std::string> danach = XTestClient::texts(client.collect());
  ASSERT_FALSE(danach.empty());
  EXPECT_EQ(danach.back(), "KeyRelease j");
  ASSERT_EQ(programm->fenster("Tolvani"), haupt);
  beenden();
}

}  // namespace
}  // namespace tolvani::e2e
