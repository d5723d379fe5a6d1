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
  static constexpr const char* kSchema = "Zeiger";

  struct Fall {
    const char* column;  // the zone's key column and the line that keys it
    std::int64_t line;
    store::Richtung direction;
    std::size_t axis;  // the pad axis (0 X, 1 Y) and where it is pushed
    std::int16_t value;
    int dx, dy;  // the sign of the pointer's move
  };
  static constexpr Fall kFaelle[] = {
      {"Links", 27072, store::Links, 0, -32768, -1, 0},
      {"Rechts", 38399, store::Rechts, 0, 32767, 1, 0},
      {"Oben", 25941, store::Oben, 1, -32768, 0, -1},
      {"Unten", 39679, store::Unten, 1, 32767, 0, 1},
  };

  // The left stick's zone beside the centre field in each direction moves the pointer that
  // way by 5 every 20 ms; the scheme started, the pointer in the middle of the screen.
  void startPointerScheme() {
    ASSERT_TRUE(haupt::schemaAnlegen(*programm, haupt, kSchema)) << programm->protokoll();
    {
      auto db = datenbank();
      for (const Fall& f : kFaelle)
        db.insert("tblStickAktion", {{"Schemaname", kSchema},
                                     {f.column, f.line},
                                     {"Aktion", store::writeMouseMove({f.direction, 5, 20})}});
    }
    ASSERT_NO_FATAL_FAILURE(startRun());
    client.warpPointer(client.screenWidth() / 2, client.screenHeight() / 2);
  }

  // The stick held in the zone of f until the pointer moved 20 that way and not across.
  bool moved(const Fall& f);

  // The pointer comes to rest.
  bool ruht() {
    XTestClient::Point before = client.pointer();
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(60ms);
      const XTestClient::Point now = client.pointer();
      if (now == before) return true;
      before = now;
    }
    return false;
  }

  bool nichtsUnten() const { return client.keysDown().empty() && client.buttonsDown().empty(); }
};

bool PointerEndToEnd::moved(const Fall& f) {
  const XTestClient::Point start = client.pointer();
  tests::TestPadZustand pad;
  pad.axes[f.axis] = f.value;
  programm->pad(pad);
  return warten([&] {
    const XTestClient::Point p = client.pointer();
    return (p.x - start.x) * f.dx >= 20 * std::abs(f.dx) && (p.y - start.y) * f.dy >= 20 * std::abs(f.dy) &&
           (f.dx != 0 || p.x == start.x) && (f.dy != 0 || p.y == start.y);
  });
}

TEST_F(PointerEndToEnd, EachDirectionMovesThePointerThatWayAndTheStopLeavesNothingDown) {
  ASSERT_NO_FATAL_FAILURE(startPointerScheme());
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.column);
    EXPECT_TRUE(moved(f)) << programm->protokoll();
    // Back in the centre field.
    programm->pad({});
    EXPECT_TRUE(ruht());
  }
  // "Stop" while the pointer moves: it stops and nothing is down.
  ASSERT_TRUE(moved(kFaelle[0]));
  programm->klicken(lauf, centre(lauf::stop()));
  EXPECT_TRUE(ruht());
  EXPECT_TRUE(nichtsUnten());
  programm->schliessen(lauf);
  ASSERT_TRUE(programm->verschwunden(lauf));
  beenden();
  EXPECT_TRUE(nichtsUnten());
}

TEST_F(PointerEndToEnd, AKilledProgramStopsThePointerAndLeavesNothingDown) {
  ASSERT_NO_FATAL_FAILURE(startPointerScheme());
  ASSERT_TRUE(moved(kFaelle[2]));
  programm->signal(SIGKILL);
  EXPECT_EQ(programm->signalEnde(), SIGKILL);
  EXPECT_TRUE(ruht());
  EXPECT_TRUE(nichtsUnten());
}

}  // namespace
}  // namespace tolvani::e2e
