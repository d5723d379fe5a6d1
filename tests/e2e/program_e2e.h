#pragma once
// The real program end to end: installed into a fresh folder and started with the test
// pad, driven through X input, with an X client that receives what a running scheme
// sends. The client's window is made first, so that every window of the program stands
// above it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/gamepad_xml.h"
#include "platform/record_set.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/program_driver.h"
#include "tests/support/program_steps.h"

namespace tolvani::e2e {

class ProgramEndToEnd : public ::testing::Test {
 protected:
  // The program's pad is appended to the pads SDL finds: it is joystick 0 only without a real one.
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
      const int pads = SDL_NumJoysticks();
      SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
      if (pads != 0) GTEST_SKIP() << "a real pad is connected";
    }
    program.emplace();
    // A fresh folder: the program makes its scheme database and says so before its window shows.
    ASSERT_TRUE(program->confirmMessage()) << program->log();
    mainWindow = program->window("Tolvani");
    ASSERT_NE(mainWindow, 0u) << program->log();
  }

  platform::Database database() {
    return platform::Database::openExisting((program->programFolder() / "Belegung.qmb").string());
  }

  // The program's axis-assignment file, and the throttle configuration of a scheme's record
  // written into it.
  platform::XmlTable axisFile() { return platform::readXmlTable(program->programFolder() / "Gamepad.xml"); }
  void setThrottle(const std::string& scheme, const std::string& text) {
    platform::XmlTable file = axisFile();
    const auto name = static_cast<std::size_t>(file.fieldIndex("Schema"));
    const auto throttle = static_cast<std::size_t>(file.fieldIndex("Schubregler"));
    for (auto& record : file.rows)
      if (record[name] == scheme) record[throttle] = text;
    platform::writeXmlTable(program->programFolder() / "Gamepad.xml", file);
  }

  // "Schema starten" for the scheme the main window shows; the client then takes the focus
  // back, with the pointer on it away from the program's windows.
  void startRun() {
    program->click(mainWindow, centre(mainWindow::startScheme()));
    runWindow = program->window("Schema gestartet");
    ASSERT_NE(runWindow, 0u) << program->log();
    client.focus();
    client.warpPointer(client.screenWidth() - 10, client.screenHeight() - 10);
    client.collect();
  }

  // Whether the X server holds the key of keysym down.
  bool isDown(unsigned long keysym) const {
    const auto keys = client.keysDown();
    return std::find(keys.begin(), keys.end(), client.keycodeFor(keysym)) != keys.end();
  }

  // The last window closed ends the program cleanly.
  void quit() {
    program->closeWindow(mainWindow);
    EXPECT_EQ(program->end(), 0) << program->log();
  }

  XTestClient client;
  std::optional<ProgramDriver> program;
  WindowId mainWindow = 0;
  // The run window, once a run started.
  WindowId runWindow = 0;
};

}  // namespace tolvani::e2e
