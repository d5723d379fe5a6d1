// Held keys repeat by the X server's own repeat: the run window tells the injector the
// scheme's interval while the evaluation runs and the desktop's (0) whenever it stops,
// and the engine sends each key-down once.

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

using Strings = std::vector<std::string>;

class KeyRepeatTest : public EngineFixture {
 protected:
  // Key events and repeat intervals in the order sent: "down 65", "repeat 200".
  Strings sent() const {
    Strings out;
    for (const auto& e : injector.entries) {
      if (const auto* k = std::get_if<platform::KeyEvent>(&e.event))
        out.push_back((k->up ? "up " : "down ") + std::to_string(k->vk));
      if (const auto* r = std::get_if<platform::fakes::RepeatInterval>(&e.event))
        out.push_back("repeat " + std::to_string(r->ms));
    }
    return out;
  }
};

TEST_F(KeyRepeatTest, TheSchemesIntervalHoldsWhileTheEvaluationRunsTheDesktopsOtherwise) {
  setSetting("Sensible", "Wiederholrate", 200);
  setEntry(0, 0, "1,65,0-0-0");
  rw().Laden(kSchema);
  tick(1);
  rw().setRepeatInterval(120);
  rw().Command1_Click(0);       // "Stop": the pause lets go first
  rw().setRepeatInterval(300);  // while paused: told at the resume
  rw().Command1_Click(0);
  rw().Command1_Click(1);  // "SensiTast"
  rw().Command1_Click(1);
  rw().Unload();
  EXPECT_EQ(sent(), (Strings{"repeat 200", "down 65", "repeat 120", "up 65", "repeat 0",
                             "repeat 300", "repeat 0", "repeat 300", "repeat 0"}));
}

TEST_F(KeyRepeatTest, AHeldKeyGoesDownOnceWhateverTheInterval) {
  struct Case {
    const char* what;
    int interval;
    std::uint32_t buttons;
    std::uint32_t pov;
    std::uint16_t vk;
  };
  const Case cases[] = {
      {"a button at 0", 0, 1, 65535, 65},
      {"a button at 30 ms", 30, 1, 65535, 65},
      {"the d-pad alone at 30 ms", 30, 0, 0, 87},
      {"the d-pad with a button at 500 ms", 500, 4, 0, 87},
  };
  setEntry(0, 0, "1,65,0-0-0");
  setEntry(0, 12, "1,87,0-0-0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setSetting("Sensible", "Wiederholrate", c.interval);
    load();
    for (int t = 0; t < 1200; t += 5) tick(c.buttons, c.pov);
    tick(0);
    rw().Unload();
    const auto keys = injector.keyTexts();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "down " + std::to_string(c.vk)), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "up " + std::to_string(c.vk)), 1);
  }
}

}  // namespace
}  // namespace tolvani::engine::testing
