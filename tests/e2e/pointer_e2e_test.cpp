// Stick zones that move the pointer, through the installed program with the test pad: each
// of the four directions moves the pointer that way at an X client, the centre stops it,
// and neither the stop nor a killed program leaves a key or a button down.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "store/richtung.h"
#include "store/zone_action_text.h"
#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;

class PointerEndToEnd : public ProgramEndToEnd {
 protected:
  static constexpr const char* kScheme = "Zeiger";

  struct Fall {
    const char* column;  // the zone's key column and the line that keys it
    std::int64_t line;
    store::Richtung direction;
    std::size_t axis;  // the pad axis (0 X, 1 Y) and where it is pushed
    std::int16_t value;
    int dx, dy;  // the sign of the pointer's move
  };
  static constexpr Fall kCases[] = {
      {"Links", 27072, store::Links, 0, -32768, -1, 0},
      {"Rechts", 38399, store::Rechts, 0, 32767, 1, 0},
      {"Oben", 25941, store::Oben, 1, -32768, 0, -1},
      {"Unten", 39679, store::Unten, 1, 32767, 0, 1},
  };

  // The left stick's zone beside the centre field in each direction moves the pointer that
  // way by 5 every 20 ms; the scheme started, the pointer in the middle of the screen.
  void startPointerScheme() {
    ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, kScheme)) << program->log();
    {
      auto db = database();
      for (const Fall& f : kCases)
        db.insert("tblStickAktion", {{"Schemaname", kScheme},
                                     {f.column, f.line},
                                     {"Aktion", store::writeMouseMove({f.direction, 5, 20})}});
    }
    ASSERT_NO_FATAL_FAILURE(startRun());
    client.warpPointer(client.screenWidth() / 2, client.screenHeight() / 2);
  }

  // The stick held in the zone of f until the pointer moved 20 that way and not across.
  bool moved(const Fall& f);

  // The pointer comes to rest.
  bool rests() {
    XTestClient::Point before = client.pointer();
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(60ms);
      const XTestClient::Point now = client.pointer();
      if (now == before) return true;
      before = now;
    }
    return false;
  }

  bool nothingDown() const { return client.keysDown().empty() && client.buttonsDown().empty(); }
};

bool PointerEndToEnd::moved(const Fall& f) {
  const XTestClient::Point start = client.pointer();
  tests::TestPadState pad;
  pad.axes[f.axis] = f.value;
  program->pad(pad);
  return wait([&] {
    const XTestClient::Point p = client.pointer();
    return (p.x - start.x) * f.dx >= 20 * std::abs(f.dx) && (p.y - start.y) * f.dy >= 20 * std::abs(f.dy) &&
           (f.dx != 0 || p.x == start.x) && (f.dy != 0 || p.y == start.y);
  });
}

TEST_F(PointerEndToEnd, EachDirectionMovesThePointerThatWayAndTheStopLeavesNothingDown) {
  ASSERT_NO_FATAL_FAILURE(startPointerScheme());
  for (const Fall& f : kCases) {
    SCOPED_TRACE(f.column);
    EXPECT_TRUE(moved(f)) << program->log();
    // Back in the centre field.
    program->pad({});
    EXPECT_TRUE(rests());
  }
  // "Stop" while the pointer moves: it stops and nothing is down.
  ASSERT_TRUE(moved(kCases[0]));
  program->click(runWindow, centre(runWindow::stop()));
  EXPECT_TRUE(rests());
  EXPECT_TRUE(nothingDown());
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  quit();
  EXPECT_TRUE(nothingDown());
}

TEST_F(PointerEndToEnd, AKilledProgramStopsThePointerAndLeavesNothingDown) {
  ASSERT_NO_FATAL_FAILURE(startPointerScheme());
  ASSERT_TRUE(moved(kCases[2]));
  program->signal(SIGKILL);
  EXPECT_EQ(program->signalEnd(), SIGKILL);
  EXPECT_TRUE(rests());
  EXPECT_TRUE(nothingDown());
}

}  // namespace
}  // namespace tolvani::e2e
