/*
 * Tests the d-pad rows of the run window: rows 12 to 15 hold W, D, S and A, each tick(0, angle)
 * sets the pad's point-of-view angle, 65535 being centred, and events() renders the injector's key
 * log as d or u plus the letter. 0 is up, 9000 right, 18000 down and 27000 left; a diagonal
 * between holds two rows.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tolvani::engine::testing {
namespace {

// Rows 12 up, 13 right, 14 down, 15 left hold W, D, S, A.
class DpadTest : public EngineFixture {
 protected:
  void SetUp() override {
    setEntry(0, 12, "1,87,0-0-0");
    setEntry(0, 13, "1,68,0-0-0");
    setEntry(0, 14, "1,83,0-0-0");
    setEntry(0, 15, "1,65,0-0-0");
  }
  // Key events as "dW" / "uW".
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& k : injector.keys())
      out.push_back(std::string(k.up ? "u" : "d") + static_cast<char>(k.vk));
    return out;
  }
};

TEST_F(DpadTest, AnglesGiveTheRowsOfTheirCode) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> angles;  // one per tick, from a centred start
    std::vector<std::string> events;
  };
  // A neighbouring code keeps the shared row held, a jump releases the old rows before pressing
  // the new, and an angle that is none of the eight codes is ignored, so a held code stays.
  const Case cases[] = {
      {"centred at the start", {65535, 65535}, {}},
      {"held up at the start", {0}, {"dW"}},
      {"same angle on many ticks", {9000, 9000, 9000}, {"dD"}},
      {"up, up-right, right, centre", {0, 4500, 9000, 65535}, {"dW", "dD", "uW", "uD"}},
      {"centre to up-left and back", {31500, 65535}, {"dA", "dW", "uA", "uW"}},
      {"clockwise round",
       {0, 4500, 9000, 13500, 18000, 22500, 27000, 31500, 0},
       {"dW", "dD", "uW", "dS", "uD", "dA", "uS", "dW", "uA"}},
      {"counter-clockwise", {0, 31500, 27000}, {"dW", "dA", "uW"}},
      {"jump up to down-right", {0, 13500}, {"dW", "uW", "dD", "dS"}},
      {"jump up to down", {0, 18000}, {"dW", "uW", "dS"}},
      {"jump between diagonals", {4500, 22500}, {"dD", "dW", "uD", "uW", "dS", "dA"}},
      {"odd angle from the centre", {1234, 65535}, {}},
      {"odd angle keeps the code", {0, 1234, 1234, 0, 65535}, {"dW", "uW"}},
      {"odd angle after a diagonal", {4500, 1234, 65535}, {"dD", "dW", "uD", "uW"}},
  };
  for (const auto& c : cases) {
    // Loading afresh gives each case a centred start.
    rw().Unload();
    load();
    for (auto angle : c.angles) tick(0, angle);
    EXPECT_EQ(events(), c.events) << c.name;
  }
}

TEST_F(DpadTest, DiagonalHoldsTwoRowsInTheHeldKeyList) {
  load();
  tick(0, 13500);
  // A diagonal adds both its rows, as row-key pairs, to the held-key list.
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "13-68,14-83,");
  tick(0, 65535);
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
}

}  // namespace
}  // namespace tolvani::engine::testing
