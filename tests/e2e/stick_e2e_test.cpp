// Stick zones end to end: an SDL virtual pad pushes the left stick into a zone that
// moves the pointer and into one that holds a key; XTest input arrives at an X client.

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
#include "store/database.h"
#include "store/store.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {
namespace {

class VirtualStick {
 public:
  VirtualStick() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
    if (index == 0) handle_ = SDL_JoystickOpen(index);
  }
  ~VirtualStick() {
    if (handle_ == nullptr) return;
    SDL_JoystickClose(handle_);
    SDL_JoystickDetachVirtual(0);
  }
  VirtualStick(const VirtualStick&) = delete;
  VirtualStick& operator=(const VirtualStick&) = delete;

  bool ok() const { return handle_ != nullptr; }
  // The left stick's x axis, -32768 (left) .. 32767 (right).
  void x(Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, 0, value); }

 private:
  SDL_Joystick* handle_ = nullptr;
};

// Left of the centre field the pointer moves left; right of it the key "a" is held.
std::filesystem::path schemeFolder(const std::string& scheme) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("tolvani-e2e-stick-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Belegung.qmb").string();
  store::DatenbankAnlegen(path);
  auto db = platform::Database::openExisting(path);
  db.insert("tblTastatur", {{"Schemaname", scheme}});
  db.insert("tblSteuerKreuz", {{"Schemaname", scheme}});
  db.insert("Sensible", {{"Schemaname", scheme}});
  db.insert("SensibleR", {{"Schemaname", scheme}});
  db.insert("tblStickAktion", {{"Schemaname", scheme}, {"Links", 27072}, {"Aktion", "0,0,5,20"}});
  db.insert("tblStickAktion",
            {{"Schemaname", scheme}, {"Rechts", 38399}, {"Aktion", "2,0,65,0,0"}});
  return folder;
}

TEST(StickEndToEnd, ZonesMoveThePointerAndHoldAKeyAndTheStopLetsGo) {
  testApplication();
  platform::SdlPadReader reader;
  if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is connected";
  XTestClient client;
  const std::string scheme = "Sticks";
  const auto folder = schemeFolder(scheme);

  store::ProgramState state;
  state.DatenbankPfad = (folder / "Belegung.qmb").string();
  state.BilderPfad = (folder / "Bilder").string() + "/";
  platform::fakes::ScriptedDialogs dialogs;
  store::Store store{.state = state,
                     .dialogs = dialogs,
                     .schemeBoxText = [&] { return scheme; },
                     .programFolder = folder};
  VirtualStick pad;
  ASSERT_TRUE(pad.ok());
  platform::XTestInjector injector;
  platform::QtTimerHost timers;
  platform::QtTimerHost windowTimers;
  const XTestClient::Point start = client.pointer();
  {
    engine::Engine engine(store, {reader, injector, timers, windowTimers});
    state.AktuellesSchema = scheme;
    engine.runWindow.Load();

    pad.x(-32768);
    ASSERT_TRUE(waitUntil([&] { return client.pointer().x <= start.x - 20; }));
    EXPECT_EQ(client.pointer().y, start.y);
    // Back in the centre the pointer rests.
    pad.x(0);
    ASSERT_TRUE(waitUntil([&] { return engine.sticks.links.SeiteH == engine::Seite::Mitte; }));
    const XTestClient::Point halt = client.pointer();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(client.pointer(), halt);

    pad.x(32767);
    ASSERT_TRUE(waitUntil([&] { return engine.heldKeys.GehalteneTasten() == "17-65,"; }));
    // Stopped while the stick holds the key: the stop lets it go.
    engine.runWindow.Unload();
    EXPECT_EQ(engine.heldKeys.GehalteneTasten(), "");
  }

  EXPECT_EQ(XTestClient::texts(client.collect()),
            (std::vector<std::string>{"KeyPress a", "KeyRelease a"}));
  EXPECT_TRUE(client.keysDown().empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tolvani::e2e
