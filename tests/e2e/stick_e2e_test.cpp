// Stick zones end to end: an SDL virtual pad pushes the left stick into a zone that
// moves the pointer and into one that holds a key; XTest input arrives at an X client.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/e2e/e2e_scheme.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/x_test_client.h"

namespace tolvani::e2e {
namespace {

using StickEndToEnd = SchemeEndToEnd;

TEST_F(StickEndToEnd, ZonesMoveThePointerAndHoldAKeyAndTheStopLetsGo) {
  // Left of the centre field the pointer moves left; right of it the key "a" is held.
  scheme = "Sticks";
  for (const char* table : {"tblTastatur", "tblSteuerKreuz", "Sensible", "SensibleR"})
    db().insert(table, {{"Schemaname", scheme}});
  db().insert("tblStickAktion", {{"Schemaname", scheme}, {"Links", 27072}, {"Aktion", "0,0,5,20"}});
  db().insert("tblStickAktion",
              {{"Schemaname", scheme}, {"Rechts", 38399}, {"Aktion", "2,0,65,0,0"}});
  const XTestClient::Point start = client.pointer();
  {
    engine::Engine engine(store, platform());
    state.AktuellesSchema = scheme;
    startRun(engine);

    pad->axis(0, -32768);
    ASSERT_TRUE(waitUntil([&] { return client.pointer().x <= start.x - 20; }));
    EXPECT_EQ(client.pointer().y, start.y);
    // Back in the centre the pointer rests.
    pad->axis(0, 0);
    ASSERT_TRUE(waitUntil([&] { return engine.sticks.left.sideH == engine::Side::Centre; }));
    const XTestClient::Point resting = client.pointer();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(client.pointer(), resting);

    pad->axis(0, 32767);
    ASSERT_TRUE(waitUntil([&] { return engine.heldKeys.GehalteneTasten() == "17-65,"; }));
    // Stopped while the stick holds the key: the stop lets it go.
    engine.runWindow.Unload();
    EXPECT_EQ(engine.heldKeys.GehalteneTasten(), "");
  }

  EXPECT_EQ(XTestClient::texts(client.collect()),
            (std::vector<std::string>{"KeyPress a", "KeyRelease a"}));
  EXPECT_TRUE(client.keysDown().empty());
}

}  // namespace
}  // namespace tolvani::e2e
