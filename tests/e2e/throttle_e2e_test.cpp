// The throttle at the stop, through the installed program with the test pad: a lever resting
// at the end of its travel when the scheme starts, or pushed there, holds the last field's key
// at an X client until it leaves the field or the run stops; then nothing is down.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/fakes/scripted_dialogs.h"
#include "store/axis_file.h"
#include "store/program_state.h"
#include "store/store.h"
#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

class ThrottleEndToEnd : public ProgramEndToEnd {
 protected:
  static constexpr const char* kScheme = "Schub";

  // The server's own repeat would add presses to a held key: off for the test, as it was
  // afterwards, for the tests that follow on the same display when the whole suite runs
  // in one process.
  void SetUp() override {
    ProgramEndToEnd::SetUp();
    repeat_ = client.keyboardRepeat(XTestClient::kRealKeyboard);
    client.setDesktopRepeat({false, repeat_.delay, repeat_.interval});
  }
  void TearDown() override { client.setDesktopRepeat(repeat_); }

  // Four fields in the scheme's record of Gamepad.xml beside the program: the first holds
  // "A", the last "T", each down while the lever is in its field; C is the mode.
  void configure(const std::string& C) {
    store::ProgramState state;
    platform::fakes::ScriptedDialogs dialogs;
    store::Store store{
        .state = state, .dialogs = dialogs, .programFolder = program->programFolder()};
    store::ZuordnungLaden(store, kScheme);
    store::ZuordnungSpeichern(store, kScheme, "4/" + C + "-1-2-0(65,,)/" + C + "-4-2-0(84,,)");
    EXPECT_TRUE(dialogs.shown.empty());
  }

  // The throttle, raw axis U, at position p (0 .. 65535); the pad at rest otherwise.
  void setLever(std::int32_t p) {
    tests::TestPadState pad;
    pad.axes[4] = static_cast<std::int16_t>(p - 32768);
    program->pad(pad);
  }

  // What has arrived at the client once keysym alone is down at the server, or is no longer.
  Strings arrivals(unsigned long keysym, bool down = true) {
    EXPECT_TRUE(wait([&] { return onlyDown(keysym) == down; })) << program->log();
    return XTestClient::texts(client.collect());
  }
  bool onlyDown(unsigned long keysym) const {
    return client.keysDown() == std::vector<unsigned>{client.keycodeFor(keysym)};
  }
  bool nothingDown() const { return client.keysDown().empty() && client.buttonsDown().empty(); }

 private:
  XTestClient::Repeat repeat_;
};

TEST_F(ThrottleEndToEnd, TheStopHoldsTheLastFieldsKeyUntilTheLeverLeavesOrTheRunStops) {
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, kScheme)) << program->log();
  // Either mode: near an end of the travel a field fires whether the lever moves or not.
  for (const std::string C : {"0", "1"}) {
    SCOPED_TRACE("mode " + C);
    configure(C);
    // Resting at the stop when the scheme starts.
    setLever(65535);
    client.focus();
    client.collect();
    program->click(mainWindow, centre(mainWindow::startScheme()));
    runWindow = program->window("Schema gestartet");
    ASSERT_NE(runWindow, 0u) << program->log();
    EXPECT_EQ(arrivals(XK_t), (Strings{"KeyPress t"}));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(onlyDown(XK_t));

    // Into the first field and pushed to the stop again.
    setLever(0);
    EXPECT_EQ(arrivals(XK_a), (Strings{"KeyRelease t", "KeyPress a"}));
    setLever(65535);
    EXPECT_EQ(arrivals(XK_t), (Strings{"KeyRelease a", "KeyPress t"}));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(onlyDown(XK_t)) << "the lever rests at the stop";

    // Leaving the field for one without an action lets go.
    setLever(20000);
    EXPECT_EQ(arrivals(XK_t, false), (Strings{"KeyRelease t"}));
    EXPECT_TRUE(nothingDown());

    // Back at the stop, and the run stops there.
    setLever(65535);
    EXPECT_EQ(arrivals(XK_t), (Strings{"KeyPress t"}));
    program->closeWindow(runWindow);
    ASSERT_TRUE(program->gone(runWindow));
    EXPECT_EQ(arrivals(XK_t, false), (Strings{"KeyRelease t"}));
    EXPECT_TRUE(nothingDown());
  }
  quit();
  EXPECT_TRUE(nothingDown());
}

}  // namespace
}  // namespace tolvani::e2e
