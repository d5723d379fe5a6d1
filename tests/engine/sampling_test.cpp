#include "engine/sampling.h"

#include <gtest/gtest.h>

#include "stick_fixture.h"

namespace tolvani::engine::testing {
namespace {

using SamplingTest = StickFixture;

TEST_F(SamplingTest, AchsenLesenFilesEachRawAxisUnderItsAssignedName) {
  pad.state = {1, 2, 3, 4, 5, 6, 0, 65535};
  struct Case {
    std::array<std::string, 6> assignment;
    std::array<std::optional<std::int32_t>, 6> expected;  // lx, ly, rx, ry, Z1, Z2
  };
  const Case cases[] = {
      {{"lx", "ly", "rx", "ry", "Z1", "Z2"}, {1, 2, 3, 4, 5, 6}},
      // The first raw axis carrying a name wins; an unnamed axis gives nothing.
      {{"lx", "lx", "ry", "rx", "Z1", ""}, {1, std::nullopt, 4, 3, 5, std::nullopt}},
      {{"", "", "", "", "", ""}, {}},
  };
  for (const auto& c : cases) {
    state.Zuordnung = c.assignment;
    engine->sampling.AchsenLesen();
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(engine->sampling.axis(static_cast<Axis>(i)), c.expected[i]) << AchsenName[i];
      EXPECT_EQ(engine->sampling.axis(std::string(AchsenName[i])), c.expected[i]);
    }
  }
  EXPECT_EQ(engine->sampling.axis("X"), std::nullopt);
}

TEST_F(SamplingTest, FirstStickReadStartsTheOneMillisecondSamplingOnce) {
  pad.state.dwXpos = 1000;
  pad.state.dwYpos = 2000;
  std::int32_t x = -1, y = -1;
  engine->sampling.LinkerStickLesen(x, y);
  // Nothing sampled yet: the values the program started with.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(engine->sampling.AbtastungAktiv());
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbtastung));

  const int reads = pad.reads;
  clock.advance(1);
  // One sampling tick: four filters on one AchsenLesen, and one read of the pad.
  EXPECT_EQ(pad.reads - reads, 1);
  engine->sampling.LinkerStickLesen(x, y);
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 2000);
  // The reports stand in the test panel, which is closed: nothing was written.
  EXPECT_EQ(rw().c.Text3[0].text, "Text3");

  // Later reads start nothing while the sampling counts as running, even when its
  // timer was ended without clearing the flag.
  engine->sampling.AbtastungBeenden(true);
  EXPECT_TRUE(engine->sampling.AbtastungAktiv());
  engine->sampling.RechterStickLesen(x, y);
  engine->sampling.LinkerStickLesen(x, y);
  EXPECT_FALSE(timers.isRunning(timer_id::TimerAbtastung));
  const int after = pad.reads;
  clock.advance(5);
  EXPECT_EQ(pad.reads, after);

  // Ended for good, the next read starts it once more.
  engine->sampling.AbtastungBeenden(false);
  EXPECT_FALSE(engine->sampling.AbtastungAktiv());
  engine->sampling.RechterStickLesen(x, y);
  EXPECT_TRUE(timers.isRunning(timer_id::TimerAbtastung));
}

TEST_F(SamplingTest, EachFilterUsesItsOwnAxisScrollBarsAndReportBox) {
  pad.state = {100, 200, 300, 400, 32767, 32767, 0, 65535};
  const int bars[12] = {7, 0, 2, 0, 0, 0, 3, 0, 4, 0, 0, 0};  // windows: ly 7, lx 2, rx 3, ry 4
  for (std::size_t i = 0; i < 12; ++i) rw().c.HScroll1[i].value = bars[i];
  rw().c.Height = RunWindowControls::kHeightTestPanel;  // the test panel shows the reports
  engine->sampling.AchsenAbtasten();
  EXPECT_EQ(rw().c.Text3[0].text, "0 --- 2\r\n\r\n0 --- 0");  // lx
  EXPECT_EQ(rw().c.Text3[1].text, "0 --- 7\r\n\r\n0 --- 0");  // ly
  EXPECT_EQ(rw().c.Text3[2].text, "0 --- 3\r\n\r\n0 --- 0");  // rx
  EXPECT_EQ(rw().c.Text3[3].text, "0 --- 4\r\n\r\n0 --- 0");  // ry
  EXPECT_EQ(engine->sampling.WertLX(), 100);
  EXPECT_EQ(engine->sampling.WertLY(), 200);
  EXPECT_EQ(engine->sampling.WertRX(), 300);
  EXPECT_EQ(engine->sampling.WertRY(), 400);
}

TEST_F(SamplingTest, FiltersReadThePadThroughTheAxisAssignment) {
  pad.state = {100, 200, 300, 400, 500, 600, 0, 65535};
  state.Zuordnung = {"ry", "rx", "ly", "lx", "Z1", "Z2"};
  engine->sampling.AchsenAbtasten();
  EXPECT_EQ(engine->sampling.WertLX(), 400);
  EXPECT_EQ(engine->sampling.WertLY(), 300);
  EXPECT_EQ(engine->sampling.WertRX(), 200);
  EXPECT_EQ(engine->sampling.WertRY(), 100);
}

TEST_F(SamplingTest, AnUnassignedAxisLeavesItsFilterAtRest) {
  pad.state.dwXpos = 1234;
  engine->sampling.AchsenAbtasten();
  const std::string report = rw().c.Text3[0].text;
  state.Zuordnung[0] = "";
  pad.state.dwXpos = 50000;
  engine->sampling.AchsenAbtasten();
  EXPECT_EQ(engine->sampling.WertLX(), 1234);
  EXPECT_EQ(rw().c.Text3[0].text, report);
  // The other filters go on.
  pad.state.dwYpos = 777;
  engine->sampling.AchsenAbtasten();
  EXPECT_EQ(engine->sampling.WertLY(), 777);
}

TEST_F(SamplingTest, ALostPadIsSampledAsAPadAtRest) {
  pad.state.dwXpos = 1000;
  engine->sampling.AchsenAbtasten();
  pad.connected = false;
  engine->sampling.AchsenAbtasten();
  EXPECT_EQ(engine->sampling.WertLX(), 32767);
}

}  // namespace
}  // namespace tolvani::engine::testing
