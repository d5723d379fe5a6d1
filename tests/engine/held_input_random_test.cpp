// Random schemes driven by random pad sequences, stopped at random moments by the
// pause, the unload, a lost pad and the end of the engine: after every stop nothing
// stays down, the desktop's key repeat is back whenever the run stops evaluating, and no
// key or mouse button ever goes up that is not down.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine_fixture.h"
#include "store/axis_file.h"
#include "store/stick_lines.h"

namespace tolvani::engine::testing {
namespace {

class HeldInputRandomTest : public EngineFixture {
 protected:
  using Random = std::mt19937;

  static int pick(Random& z, int n) { return std::uniform_int_distribution<int>(0, n - 1)(z); }
  template <typename T>
  static const T& one(Random& z, std::initializer_list<T> values) {
    return *(values.begin() + pick(z, static_cast<int>(values.size())));
  }

  static std::string buttonEntry(Random& z) {
    const std::string key = std::to_string(one(z, {65, 66, 87, 49}));
    const std::string times = std::to_string(pick(z, 2)) + "-" + std::to_string(one(z, {0, 30, 100})) + "-" +
                               std::to_string(one(z, {0, 50}));
    switch (pick(z, 5)) {
      case 0: return "0,0," + times;
      case 1: return "1," + key + "," + times;
      case 2: return "2,0," + times;
      case 3: return "5,0," + std::to_string(pick(z, 5)) + "-120-0";
      default: return store::LeereTastenAktion;
    }
  }

  static std::string zoneAction(Random& z) {
    const std::string key = std::to_string(one(z, {65, 66, 87}));
    switch (pick(z, 9)) {
      case 0: return "0," + std::to_string(pick(z, 4)) + ",3," + std::to_string(one(z, {10, 25}));
      case 1: return "1," + std::to_string(pick(z, 3));
      case 2: return "1," + std::to_string(3 + pick(z, 2)) + ",120";
      case 3: return "2,0," + key + ",0,0";
      case 4: return "2,1," + key + ",40," + (pick(z, 2) == 0 ? "0,0" : "1,60");
      case 5: return "4";
      case 6: return "5," + std::to_string(pick(z, 2));
      case 7: return "5,2,300,300";
      default: return "3";
    }
  }

  // A scheme with random entries in every layer, both shift buttons, zone actions
  // for the default zones of both sticks and a throttle of random fields.
  void randomScheme(Random& z) {
    for (int layer = 0; layer < 3; ++layer)
      for (int row = 0; row < 16; ++row) setEntry(layer, row, buttonEntry(z));
    setEntry(0, 4, "3,0," + std::to_string(pick(z, 2)) + "-0-0");
    setEntry(0, 5, "4,0," + std::to_string(pick(z, 2)) + "-0-0");
    setSetting("Sensible", "Wiederholrate", one(z, {0, 40}));
    for (const char* window : {"FensterLX", "FensterLY"}) setSetting("Sensible", window, 1);
    for (const char* window : {"FensterRX", "FensterRY"}) setSetting("SensibleR", window, 1);

    auto d = db();
    using Key = std::array<std::int32_t, 4>;
    for (const char* lines : {"tblStick", "tblStickR"})
      store::StandardLinienAnlegen(d, lines, kScheme);
    for (const char* actions : {"tblStickAktion", "tblStickAktionR"})
      for (int layer = 0; layer < 3; ++layer)
        for (const Key& k : {Key{0, 0, 0, 0}, Key{27072, 0, 0, 0}, Key{0, 38399, 0, 0}, Key{0, 0, 25941, 0},
                             Key{0, 0, 0, 39679}, Key{27072, 0, 25941, 0}})
          if (pick(z, 4) != 0) d.insertInOrder(actions, {kScheme, layer, k[0], k[1], k[2], k[3], zoneAction(z)});

    std::string throttle = "4";
    for (int f = 1; f <= 4; ++f) {
      const int kind = pick(z, 4);
      throttle += "/0-" + std::to_string(f) + "-" + std::to_string(kind) + "-";
      if (kind == 0) throttle += std::to_string(pick(z, 4)) + "(20,3,)";
      if (kind == 1) throttle += std::to_string(pick(z, 5)) + "(120,,)";
      if (kind == 2) throttle += std::to_string(pick(z, 3)) + "(66," + std::to_string(one(z, {0, 40})) + ",30)";
      if (kind == 3) throttle += "0(,,)";
    }
    store::ZuordnungAnlegen(store, kScheme);
    store::ZuordnungSpeichern(store, kScheme, throttle);
  }

  void randomPad(Random& z) {
    static constexpr std::uint32_t kAngles[] = {65535, 0, 4500, 9000, 13500, 18000, 22500, 27000, 31500};
    static constexpr std::uint32_t kAxisPositions[] = {0, 1000, 20000, 32767, 45000, 65535};
    auto& s = pad.state;
    // Mostly one button or none, now and then several, the shift buttons among them.
    const int count = one(z, {0, 0, 1, 1, 1, 2, 3});
    s.dwButtons = 0;
    for (int i = 0; i < count; ++i) s.dwButtons |= 1U << pick(z, 12);
    s.dwPOV = kAngles[pick(z, 9)];
    for (std::uint32_t* axis : {&s.dwXpos, &s.dwYpos, &s.dwZpos, &s.dwRpos, &s.dwUpos})
      if (pick(z, 3) == 0) *axis = kAxisPositions[pick(z, 6)];
  }

  // Follows every event sent since the last call: a key or mouse button goes up only
  // while it is down.
  void follow() {
    namespace m = platform::mouse;
    for (; seen_ < injector.entries.size(); ++seen_) {
      const auto& e = injector.entries[seen_].event;
      if (const auto* r = std::get_if<platform::fakes::Repeat>(&e)) {
        // A key's repeat is said while it is down, or right before its key-down.
        if (r->ms > 0 && !down_[r->vk]) announced_ = r->vk;
        continue;
      }
      if (const auto* k = std::get_if<platform::KeyEvent>(&e)) {
        if (announced_ >= 0) {
          EXPECT_TRUE(!k->up && k->vk == announced_)
              << "key " << announced_ << " told to repeat but not pressed next";
          announced_ = -1;
        }
        if (k->up) {
          EXPECT_TRUE(down_[k->vk]) << "key-up for key " << k->vk << " that is not down, at " << injector.entries[seen_].timeMs;
          down_.erase(k->vk);
        } else {
          down_[k->vk] = true;
        }
        continue;
      }
      const auto& mouse = std::get<platform::MouseEvent>(e);
      for (const auto& [down, up, button] : {std::tuple{m::LeftDown, m::LeftUp, 1000},
                                             std::tuple{m::RightDown, m::RightUp, 1001},
                                             std::tuple{m::MiddleDown, m::MiddleUp, 1002}}) {
        if ((mouse.flags & down) != 0) down_[button] = true;
        if ((mouse.flags & up) != 0) {
          EXPECT_TRUE(down_[button]) << "mouse-up of button " << button - 1000 << " that is not down";
          down_.erase(button);
        }
      }
    }
  }

  void nothingDown(const char* reason) {
    follow();
    for (const auto& [key, bottom] : down_) EXPECT_FALSE(bottom) << key << " still down after " << reason;
  }

  std::size_t seen_ = 0;
  std::map<int, bool> down_;  // keys by code, mouse buttons as 1000 + option
  int announced_ = -1;        // a key told to repeat before its key-down
};

TEST_F(HeldInputRandomTest, NothingStaysDownAndEveryReleaseMatchesAPress) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random z(seed);
    {
      auto d = db();
      for (const char* t : {"tblStick", "tblStickR", "tblStickAktion", "tblStickAktionR"})
        for (auto rows = d.select(t); !rows.eof();) rows.remove();
    }
    randomScheme(z);
    rw().load(kScheme);
    for (int step = 0; step < 300; ++step) {
      randomPad(z);
      clock.advance(1 + pick(z, 30));
      follow();
      if (pick(z, 25) != 0) continue;
      switch (pick(z, 4)) {
        case 0: {
          const int button = pick(z, 2);
          rw().Command1_Click(button);
          nothingDown("the pause");
          EXPECT_EQ(clock.runningTimers(), 0U);
          clock.advance(pick(z, 50));
          rw().Command1_Click(button);
          break;
        }
        case 1:
          rw().Unload();
          nothingDown("the unload");
          EXPECT_EQ(clock.runningTimers(), 0U);
          rw().load(kScheme);
          break;
        case 2:
          pad.connected = false;
          clock.advance(5);
          nothingDown("a lost pad");
          clock.advance(pick(z, 30));
          pad.connected = true;
          break;
        default:
          engine.reset();
          nothingDown("the end of the program");
          EXPECT_EQ(clock.runningTimers(), 0U);
          engine = std::make_unique<Engine>(store, Platform{pad, injector, timers, windowTimers});
          rw().load(kScheme);
          break;
      }
    }
    rw().Unload();
    nothingDown("the last unload");
    pad.state = platform::JoyInfo::neutral();
  }
}

}  // namespace
}  // namespace tolvani::engine::testing
