#pragma once
// A scheme run end to end on the real backends: a fresh database in a temporary
// folder for the test to fill with its scheme, the store over it, the SDL pad
// reader with a virtual pad, the XTest injector and Qt timers, and an X client
// that holds the focus and records what arrives.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"
#include "platform/linux/xtest_injector.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/program_state.h"
#include "store/store.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/virtual_pad.h"
#include "tests/e2e/x_test_client.h"
#include "tests/support/temp_folder.h"

namespace tolvani::e2e {

class SchemeEndToEnd : public ::testing::Test {
 protected:
  SchemeEndToEnd() {
    testApplication();
    state.DatenbankPfad = (folder / "Belegung.qmb").string();
    state.BilderPfad = (folder / "Bilder").string() + "/";
    store::createDatabase(state.DatenbankPfad);
  }

  // The virtual pad must be the only one: attached after the check, it is joystick 0.
  void SetUp() override {
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is connected";
    pad.emplace();
    ASSERT_TRUE(pad->ok());
  }

  platform::Database db() { return platform::Database::openExisting(state.DatenbankPfad); }
  engine::Platform platform() { return {reader, injector, timers, windowTimers}; }

  // Starts the run of scheme as the main window does.
  void startRun(engine::Engine& engine) { engine.runWindow.load(scheme); }

  platform::SdlPadReader reader;
  XTestClient client;
  tests::TempFolder temp{"tolvani-e2e"};
  const std::filesystem::path& folder = temp.path();
  std::string scheme;  // the scheme the run starts with
  store::ProgramState state;
  platform::fakes::ScriptedDialogs dialogs;
  store::Store store{.state = state, .dialogs = dialogs, .programFolder = folder};
  std::optional<VirtualPad> pad;
  platform::XTestInjector injector;
  platform::QtTimerHost timers;
  platform::QtTimerHost windowTimers;
};

}  // namespace tolvani::e2e
