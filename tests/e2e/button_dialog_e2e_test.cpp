// A scheme made and played in the real program, through real X input: the scheme created
// in the main window, a pad button chosen in the button dialog by pressing it on the test
// pad and given a key captured from the keyboard or a wheel option, the scheme started, the
// pad button typing that key or turning the wheel in the client, and the stop letting go.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

using ButtonDialogEndToEnd = ProgramEndToEnd;

TEST_F(ButtonDialogEndToEnd, APadButtonGivenACapturedKeyTypesItInTheRunAndTheStopLetsGo) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Jagd")) << programm->protokoll();
  programm->klicken(haupt, centre(haupt::buttonBearbeiten()));
  const WindowId dialog = programm->window(knopfDialog::titel());
  ASSERT_NE(dialog, 0u) << programm->protokoll();

  // Pad button 0 pressed alone becomes the chosen button; its kind "Taste:" and a key
  // captured in the capture box make its entry, "Speichern" stores it.
  ASSERT_TRUE(knopfDialog::waehlen(*programm, dialog, 0));
  programm->klicken(dialog, centre(knopfDialog::key()));
  programm->klicken(dialog, centre(knopfDialog::fangen()));
  programm->fokus(dialog);
  programm->key(XK_j);
  programm->klicken(dialog, centre(knopfDialog::save()));
  std::string entry;
  ASSERT_TRUE(warten([&] {
    auto row = datenbank().select("tblTastatur", {{"Schemaname", "Jagd"}});
    entry = row.eof() ? "" : row.get("btn1").toText();
    return entry.rfind("1,74,", 0) == 0;
  })) << entry;
  programm->schliessen(dialog);
  ASSERT_TRUE(programm->verschwunden(dialog));

  // The pad button types "j" into the client while the run holds the focus away from itself.
  ASSERT_NO_FATAL_FAILURE(startRun());
  tests::TestPadZustand pad;
  pad.knoepfe[0] = 1;
  programm->pad(pad);
  ASSERT_TRUE(warten([&] { return bottom(XK_j); }));
  programm->pad({});
  ASSERT_TRUE(warten([&] { return !bottom(XK_j); }));
  const std::vector<std::string> tasten = XTestClient::texts(client.collect());
  ASSERT_FALSE(tasten.empty());
  EXPECT_EQ(tasten.back(), "KeyRelease j");
  for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(tasten[i], i % 2 == 0 ? "KeyPress j" : "KeyRelease j");

  // Held again, then the run window closed: the stop lets go and the main window comes back.
  programm->pad(pad);
  ASSERT_TRUE(warten([&] { return bottom(XK_j); }));
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  EXPECT_TRUE(client.keysDown().empty());
  const std::vector<std::string> danach = XTestClient::texts(client.collect());
  ASSERT_FALSE(danach.empty());
  EXPECT_EQ(danach.back(), "KeyRelease j");
  ASSERT_EQ(programm->window("Tolvani"), haupt);
  beenden();
}

// The wheel options chosen and saved without a word typed: each entry holds the step its box
// shows, one notch, and each press on the pad turns the client's wheel by one click.
TEST_F(ButtonDialogEndToEnd, AWheelOptionChosenWithoutTypingTurnsTheWheelANotchAPress) {
  ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, "Lesen")) << programm->protokoll();
  programm->klicken(haupt, centre(haupt::buttonBearbeiten()));
  const WindowId dialog = programm->window(knopfDialog::titel());
  ASSERT_NE(dialog, 0u) << programm->protokoll();

  const struct {
    int button;
    int option;  // 3 "Scrollrad Plus", 4 "Scrollrad Minus"
    const char* column;
    const char* entry;
    const char* klick;  // what the client sees of one press
  } raeder[] = {{0, 3, "btn1", "5,0,3-120-0", "ButtonPress 4"},
                {1, 4, "btn2", "5,0,4-120-0", "ButtonPress 5"}};
  for (const auto& wheel : raeder) {
    ASSERT_TRUE(knopfDialog::waehlen(*programm, dialog, wheel.button));
    ASSERT_TRUE(knopfDialog::mausWaehlen(*programm, dialog, wheel.option));
  }
  programm->klicken(dialog, centre(knopfDialog::save()));
  for (const auto& wheel : raeder) {
    std::string entry;
    EXPECT_TRUE(warten([&] {
      auto row = datenbank().select("tblTastatur", {{"Schemaname", "Lesen"}});
      entry = row.eof() ? "" : row.get(wheel.column).toText();
      return entry == wheel.entry;
    })) << wheel.column << ": " << entry;
  }
  programm->schliessen(dialog);
  ASSERT_TRUE(programm->verschwunden(dialog));

  ASSERT_NO_FATAL_FAILURE(startRun());
  for (const auto& wheel : raeder) {
    SCOPED_TRACE(wheel.klick);
    tests::TestPadZustand pad;
    pad.knoepfe[static_cast<std::size_t>(wheel.button)] = 1;
    for (int druck = 0; druck < 2; ++druck) {
      programm->pad(pad);
      std::optional<XTestClient::Event> klick;
      ASSERT_TRUE(warten([&] {
        while ((klick = client.next(std::chrono::milliseconds(0))))
          if (klick->type == XTestClient::Type::ButtonPress) return true;
        return false;
      })) << "press " << druck + 1 << " turned no wheel";
      EXPECT_EQ(XTestClient::text(*klick), wheel.klick);
      // Let go for many of the run's 5 ms ticks: the next press is a press of its own.
      programm->pad({});
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  beenden();
}

}  // namespace
}  // namespace tolvani::e2e
