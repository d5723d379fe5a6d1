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
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Jagd")) << program->log();
  program->click(mainWindow, centre(mainWindow::editButton()));
  const WindowId dialog = program->window(buttonDialog::title());
  ASSERT_NE(dialog, 0u) << program->log();

  // Pad button 0 pressed alone becomes the chosen button; its kind "Taste:" and a key
  // captured in the capture box make its entry, "Speichern" stores it.
  ASSERT_TRUE(buttonDialog::choose(*program, dialog, 0));
  program->click(dialog, centre(buttonDialog::key()));
  program->click(dialog, centre(buttonDialog::capture()));
  program->focus(dialog);
  program->key(XK_j);
  program->click(dialog, centre(buttonDialog::save()));
  std::string entry;
  ASSERT_TRUE(wait([&] {
    auto row = database().select("tblTastatur", {{"Schemaname", "Jagd"}});
    entry = row.eof() ? "" : row.get("btn1").toText();
    return entry.rfind("1,74,", 0) == 0;
  })) << entry;
  program->closeWindow(dialog);
  ASSERT_TRUE(program->gone(dialog));

  // The pad button types "j" into the client while the run holds the focus away from itself.
  ASSERT_NO_FATAL_FAILURE(startRun());
  tests::TestPadState pad;
  pad.buttons[0] = 1;
  program->pad(pad);
  ASSERT_TRUE(wait([&] { return isDown(XK_j); }));
  program->pad({});
  ASSERT_TRUE(wait([&] { return !isDown(XK_j); }));
  const std::vector<std::string> keys = XTestClient::texts(client.collect());
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), "KeyRelease j");
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], i % 2 == 0 ? "KeyPress j" : "KeyRelease j");

  // Held again, then the run window closed: the stop lets go and the main window comes back.
  program->pad(pad);
  ASSERT_TRUE(wait([&] { return isDown(XK_j); }));
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  EXPECT_TRUE(client.keysDown().empty());
  const std::vector<std::string> after = XTestClient::texts(client.collect());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), "KeyRelease j");
  ASSERT_EQ(program->window("Tolvani"), mainWindow);
  quit();
}

// The wheel options chosen and saved without a word typed: each entry holds the step its box
// shows, one notch, and each press on the pad turns the client's wheel by one click.
TEST_F(ButtonDialogEndToEnd, AWheelOptionChosenWithoutTypingTurnsTheWheelANotchAPress) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Lesen")) << program->log();
  program->click(mainWindow, centre(mainWindow::editButton()));
  const WindowId dialog = program->window(buttonDialog::title());
  ASSERT_NE(dialog, 0u) << program->log();

  const struct {
    int button;
    int option;  // 3 "Scrollrad Plus", 4 "Scrollrad Minus"
    const char* column;
    const char* entry;
    const char* click;  // what the client sees of one press
  } wheels[] = {{0, 3, "btn1", "5,0,3-120-0", "ButtonPress 4"},
                {1, 4, "btn2", "5,0,4-120-0", "ButtonPress 5"}};
  for (const auto& wheel : wheels) {
    ASSERT_TRUE(buttonDialog::choose(*program, dialog, wheel.button));
    ASSERT_TRUE(buttonDialog::chooseMouse(*program, dialog, wheel.option));
  }
  program->click(dialog, centre(buttonDialog::save()));
  for (const auto& wheel : wheels) {
    std::string entry;
    EXPECT_TRUE(wait([&] {
      auto row = database().select("tblTastatur", {{"Schemaname", "Lesen"}});
      entry = row.eof() ? "" : row.get(wheel.column).toText();
      return entry == wheel.entry;
    })) << wheel.column << ": " << entry;
  }
  program->closeWindow(dialog);
  ASSERT_TRUE(program->gone(dialog));

  ASSERT_NO_FATAL_FAILURE(startRun());
  for (const auto& wheel : wheels) {
    SCOPED_TRACE(wheel.click);
    tests::TestPadState pad;
    pad.buttons[static_cast<std::size_t>(wheel.button)] = 1;
    for (int press = 0; press < 2; ++press) {
      program->pad(pad);
      std::optional<XTestClient::Event> click;
      ASSERT_TRUE(wait([&] {
        while ((click = client.next(std::chrono::milliseconds(0))))
          if (click->type == XTestClient::Type::ButtonPress) return true;
        return false;
      })) << "press " << press + 1 << " turned no wheel";
      EXPECT_EQ(XTestClient::text(*click), wheel.click);
      // Let go for many of the run's 5 ms ticks: the next press is a press of its own.
      program->pad({});
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  quit();
}

}  // namespace
}  // namespace tolvani::e2e
