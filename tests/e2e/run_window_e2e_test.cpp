// A scheme run end to end: an SDL virtual pad, the run window's evaluation on
// Qt timers, and XTest input arriving at an X client that holds the focus.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"
#include "platform/linux/xtest_injector.h"
#include "platform/record_set.h"
#include "store/axis_file.h"
#include "store/database.h"
#include "store/store.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {
namespace {

using Strings = std::vector<std::string>;

class VirtualPad {
 public:
  VirtualPad() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
    if (index == 0) handle_ = SDL_JoystickOpen(index);
  }
  ~VirtualPad() {
    if (handle_ == nullptr) return;
    SDL_JoystickClose(handle_);
    SDL_JoystickDetachVirtual(0);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool ok() const { return handle_ != nullptr; }
  void button(int n, bool down) { SDL_JoystickSetVirtualButton(handle_, n, down ? 1 : 0); }
  void hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }

 private:
  SDL_Joystick* handle_ = nullptr;
};

// A database with one scheme: button 0 types "a", button 1 is the left mouse
// button, the d-pad's up and right rows type "w" and "d"; no key repeat.
std::filesystem::path schemeFolder(const std::string& scheme) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("tolvani-e2e-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Belegung.qmb").string();
  store::DatenbankAnlegen(path);
  auto db = platform::Database::openExisting(path);
  db.insert("tblTastatur", {{"Schemaname", scheme}, {"btn1", "1,65,0-0-0"}, {"btn2", "5,0,0-0-0"}});
  db.insert("tblSteuerKreuz",
            {{"Schemaname", scheme}, {"KreuzOben", "1,87,0-0-0"}, {"KreuzRechts", "1,68,0-0-0"}});
  db.insert("Sensible", {{"Schemaname", scheme}, {"Wiederholrate", 0}});
  db.insert("SensibleR", {{"Schemaname", scheme}});
  return folder;
}

TEST(RunWindowEndToEnd, PadInputArrivesAsKeysAndButtonsAndNothingStaysDown) {
  testApplication();
  platform::SdlPadReader reader;
  if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is connected";
  XTestClient client;
  const std::string scheme = "Ende zu Ende";
  const auto folder = schemeFolder(scheme);

  store::ProgramState state;
  state.DatenbankPfad = (folder / "Belegung.qmb").string();
  state.BilderPfad = (folder / "Bilder").string() + "/";
  platform::fakes::ScriptedDialogs dialogs;
  store::Store store{.state = state,
                     .dialogs = dialogs,
                     .schemeBoxText = [&] { return scheme; },
                     .programFolder = folder};
  VirtualPad pad;
  ASSERT_TRUE(pad.ok());
  platform::XTestInjector injector;
  platform::QtTimerHost timers;
  platform::QtTimerHost windowTimers;
  {
    engine::Engine engine(store, {reader, injector, timers, windowTimers});
    const auto& held = engine.heldKeys;
    const auto waitFor = [&](const std::string& list) {
      return waitUntil([&] { return held.GehalteneTasten() == list; });
    };

    // As the main window starts a scheme.
    state.AktuellesSchema = scheme;
    store::ZuordnungLaden(store);
    engine.runWindow.Load();

    pad.button(0, true);
    ASSERT_TRUE(waitFor("0-65,"));
    pad.button(0, false);
    ASSERT_TRUE(waitFor(""));
    pad.button(1, true);
    ASSERT_TRUE(waitUntil([&] { return engine.buttons.MausGedrueckt[1] != 0; }));
    pad.button(1, false);
    ASSERT_TRUE(waitUntil([&] { return engine.buttons.MausGedrueckt[1] == 0; }));
    pad.hat(SDL_HAT_UP);
    ASSERT_TRUE(waitFor("12-87,"));
    pad.hat(SDL_HAT_RIGHTUP);
    ASSERT_TRUE(waitFor("12-87,13-68,"));
    pad.hat(SDL_HAT_RIGHT);
    ASSERT_TRUE(waitFor("13-68,"));
    pad.hat(SDL_HAT_CENTERED);
    ASSERT_TRUE(waitFor(""));
    // Held at the stop: the stop lets go.
    pad.button(0, true);
    ASSERT_TRUE(waitFor("0-65,"));
    engine.runWindow.Unload();
    EXPECT_EQ(held.GehalteneTasten(), "");
  }

  EXPECT_EQ(XTestClient::texts(client.collect()),
            (Strings{"KeyPress a", "KeyRelease a", "ButtonPress 1", "ButtonRelease 1",
                     "KeyPress w", "KeyPress d", "KeyRelease w", "KeyRelease d", "KeyPress a",
                     "KeyRelease a"}));
  EXPECT_TRUE(client.keysDown().empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tolvani::e2e
