// A scheme run end to end: an SDL virtual pad, the run window's evaluation on
// Qt timers, and XTest input arriving at an X client that holds the focus.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "store/axis_file.h"
#include "tests/e2e/e2e_scheme.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {
namespace {

using Strings = std::vector<std::string>;
using RunWindowEndToEnd = SchemeEndToEnd;

TEST_F(RunWindowEndToEnd, PadInputArrivesAsKeysAndButtonsAndNothingStaysDown) {
  // Button 0 types "a", button 1 is the left mouse button, the d-pad's up and
  // right rows type "w" and "d"; no key repeat.
  scheme = "Ende zu Ende";
  db().insert("tblTastatur",
              {{"Schemaname", scheme}, {"btn1", "1,65,0-0-0"}, {"btn2", "5,0,0-0-0"}});
  db().insert("tblSteuerKreuz",
              {{"Schemaname", scheme}, {"KreuzOben", "1,87,0-0-0"}, {"KreuzRechts", "1,68,0-0-0"}});
  db().insert("Sensible", {{"Schemaname", scheme}, {"Wiederholrate", 0}});
  db().insert("SensibleR", {{"Schemaname", scheme}});
  {
    engine::Engine engine(store, platform());
    const auto& held = engine.heldKeys;
    const auto waitFor = [&](const std::string& list) {
      return waitUntil([&] { return held.GehalteneTasten() == list; });
    };

    // As the main window starts a scheme.
    state.AktuellesSchema = scheme;
    store::ZuordnungLaden(store, scheme);
    startRun(engine);

    pad->button(0, true);
    ASSERT_TRUE(waitFor("0-65,"));
    pad->button(0, false);
    ASSERT_TRUE(waitFor(""));
    pad->button(1, true);
    ASSERT_TRUE(waitUntil([&] { return engine.buttons.mousePressed[1].has_value(); }));
    pad->button(1, false);
    ASSERT_TRUE(waitUntil([&] { return !engine.buttons.mousePressed[1].has_value(); }));
    pad->hat(SDL_HAT_UP);
    ASSERT_TRUE(waitFor("12-87,"));
    pad->hat(SDL_HAT_RIGHTUP);
    ASSERT_TRUE(waitFor("12-87,13-68,"));
    pad->hat(SDL_HAT_RIGHT);
    ASSERT_TRUE(waitFor("13-68,"));
    pad->hat(SDL_HAT_CENTERED);
    ASSERT_TRUE(waitFor(""));
    // Held at the stop: the stop lets go.
    pad->button(0, true);
    ASSERT_TRUE(waitFor("0-65,"));
    engine.runWindow.Unload();
    EXPECT_EQ(held.GehalteneTasten(), "");
  }

  EXPECT_EQ(XTestClient::texts(client.collect()),
            (Strings{"KeyPress a", "KeyRelease a", "ButtonPress 1", "ButtonRelease 1", "KeyPress w",
                     "KeyPress d", "KeyRelease w", "KeyRelease d", "KeyPress a", "KeyRelease a"}));
  EXPECT_TRUE(client.keysDown().empty());
}

}  // namespace
}  // namespace tolvani::e2e
