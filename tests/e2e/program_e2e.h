#pragma once
// The real program end to end: installed into a fresh folder and started with the test
// pad, driven through X input, with an X client that receives what a running scheme
// sends. The client's window is made first, so that every window of the program stands
// above it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/record_set.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/program_driver.h"
#include "ui/main_window.h"
#include "ui/view/twips.h"

namespace tolvani::e2e {

class ProgramEndToEnd : public ::testing::Test {
 protected:
  using Fenster = ProgramDriver::Fenster;
  using Punkt = ProgramDriver::Punkt;

  // The program's pad is appended to the pads SDL finds: it is joystick 0 only without a real one.
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
      const int pads = SDL_NumJoysticks();
      SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
      if (pads != 0) GTEST_SKIP() << "a real pad is connected";
    }
    programm.emplace();
    // A fresh folder: the program makes its scheme database and says so before its window shows.
    ASSERT_TRUE(programm->meldungBestaetigen()) << programm->protokoll();
    haupt = programm->fenster("Tolvani");
    ASSERT_NE(haupt, 0u) << programm->protokoll();
  }

  // The main window's commands in twips.
  static QRect schemaNeu() { return ui::tw(120, 480, 2520, 375); }
  static QRect buttonBearbeiten() { return ui::tw(120, 3660, 2520, 375); }
  static QRect linkerStick() { return ui::tw(120, 2700, 2520, 375); }
  static QRect schemaStarten() { return ui::tw(120, 4320, 5160, 495); }

  // The main window's client height at an outer height in twips.
  static int hoehe(int aussen) { return ui::px(aussen - ui::kRahmenHoehe); }

  // "Schema neu", the name typed into the emptied box, "Schema Speichern".
  void schemaAnlegen(const std::string& name) {
    using C = ui::MainWindowControls;
    programm->klicken(haupt, mitte(schemaNeu()));
    ASSERT_TRUE(warten([&] { return programm->groesse(haupt).y == hoehe(C::kHoeheKompakt); }));
    programm->fokus(haupt);
    programm->tippen(name);
    programm->klicken(haupt, mitte(schemaNeu()));
    ASSERT_TRUE(warten([&] { return programm->groesse(haupt).y == hoehe(C::kHoeheVoll); }));
    ASSERT_TRUE(warten([&] { return zeilen("tblTastatur", name) == 1; })) << programm->protokoll();
  }

  // The rows of scheme in table of the program's database.
  std::size_t zeilen(const std::string& table, const std::string& scheme) {
    return datenbank().select(table, {{"Schemaname", scheme}}).count();
  }
  platform::Database datenbank() {
    return platform::Database::openExisting((programm->ordner() / "Belegung.qmb").string());
  }

  // The program's windows close one after the other; the last one ends it cleanly.
  void beenden() {
    programm->schliessen(haupt);
    EXPECT_EQ(programm->ende(), 0) << programm->protokoll();
  }

  XTestClient client;
  std::optional<ProgramDriver> programm;
  Fenster haupt = 0;
};

}  // namespace tolvani::e2e
