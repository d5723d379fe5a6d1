/*
 * Tests the SDL pad reader against SDL virtual joysticks. A read fills a JoyInfo record from
 * whatever pad sits at index 0: axes shifted into unsigned units, buttons as bits of one word, and
 * the hat as an angle. A failed read leaves the neutral record. Each test builds its own pad, and
 * the fixture skips every test when a real pad is present.
 */
#include "platform/linux/sdl_pad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace tolvani::platform {
namespace {

// A virtual pad at index 0: what the reader must find there.
class VirtualPad {
 public:
  // Attaching returns the new device index, or a negative one on failure; the pad is opened only
  // on success, so a failed attach leaves handle_ null and ok() false.
  VirtualPad(int axes, int buttons, int hats) {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
    if (index_ >= 0) handle_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { detach(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool ok() const { return index_ == 0 && handle_ != nullptr; }
  void axis(int n, Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, n, value); }
  void button(int n, bool down) { SDL_JoystickSetVirtualButton(handle_, n, down ? 1 : 0); }
  void hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }
  // The null check lets detach run twice, so the destructor does nothing after an explicit detach.
  void detach() {
    if (handle_ == nullptr) return;
    SDL_JoystickClose(handle_);
    SDL_JoystickDetachVirtual(index_);
    handle_ = nullptr;
  }

 private:
  int index_ = -1;
  SDL_Joystick* handle_ = nullptr;
};

class SdlPadReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only SDL's virtual pads may show up; a real one would take index 0.
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is connected";
  }

  // Reads with a record that holds garbage, so that every field must be written.
  std::optional<JoyInfo> read() {
    JoyInfo info{1, 2, 3, 4, 5, 6, 7, 8};
    if (!reader.read(info)) {
      // Checked on every failed read in every test, since the record went in holding garbage.
      EXPECT_EQ(info, JoyInfo::neutral()) << "a failed read leaves the neutral record";
      return std::nullopt;
    }
    return info;
  }

  SdlPadReader reader;
};

TEST_F(SdlPadReaderTest, NoPadReadsNeutralAndFails) { EXPECT_FALSE(read()); }

// The fixture has already built the reader, so any handler installed while setting it up would
// show here in place of the default.
TEST_F(SdlPadReaderTest, LeavesInterruptAndTerminateToTheProgram) {
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(SdlPadReaderTest, AxesAreShiftedIntoJoystickUnits) {
  VirtualPad pad(6, 12, 1);
  ASSERT_TRUE(pad.ok());
  // Each value is shifted up by 32768: -32768 gives 0, -1 gives 32767, 0 gives 32768, 32767 gives
  // 65535, 1000 gives 33768 and -12345 gives 20423.
  const Sint16 values[] = {-32768, -1, 0, 32767, 1000, -12345};
  for (int i = 0; i < 6; ++i) pad.axis(i, values[i]);
  const auto info = read();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->dwXpos, 0u);
  EXPECT_EQ(info->dwYpos, 32767u);
  EXPECT_EQ(info->dwZpos, 32768u);
  EXPECT_EQ(info->dwRpos, 65535u);
  EXPECT_EQ(info->dwUpos, 33768u);
  EXPECT_EQ(info->dwVpos, 20423u);
}

TEST_F(SdlPadReaderTest, ButtonsAreBitsOfTheButtonWord) {
  VirtualPad pad(6, 12, 1);
  ASSERT_TRUE(pad.ok());
  ASSERT_EQ(read()->dwButtons, 0u);
  for (int n : {0, 3, 11}) pad.button(n, true);
  // Buttons 0, 3 and 11 set bits worth 1, 8 and 2048, which gives 2057.
  EXPECT_EQ(read()->dwButtons, 0b1000'0000'1001u);
  pad.button(0, false);
  EXPECT_EQ(read()->dwButtons, 0b1000'0000'1000u);
}

TEST_F(SdlPadReaderTest, HatGivesTheAngleClockwiseFromUp) {
  VirtualPad pad(6, 12, 1);
  ASSERT_TRUE(pad.ok());
  const struct {
    Uint8 hat;
    std::uint32_t angle;
  } cases[] = {
      {SDL_HAT_CENTERED, 65535},  {SDL_HAT_UP, 0},
      {SDL_HAT_RIGHTUP, 4500},    {SDL_HAT_RIGHT, 9000},
      {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000},
      {SDL_HAT_LEFTDOWN, 22500},  {SDL_HAT_LEFT, 27000},
      {SDL_HAT_LEFTUP, 31500},    {SDL_HAT_UP | SDL_HAT_DOWN, 65535},  // no direction at all
  };
  // The angle is in hundredths of a degree, so 4500 is 45 degrees. A centred hat and the
  // impossible up-with-down both give 65535.
  for (const auto& c : cases) {
    pad.hat(c.hat);
    EXPECT_EQ(read()->dwPOV, c.angle) << "hat " << int(c.hat);
  }
}

TEST_F(SdlPadReaderTest, MissingAxesStayInTheMiddleAndNoHatIsCentred) {
  VirtualPad pad(2, 4, 0);
  ASSERT_TRUE(pad.ok());
  pad.axis(0, 100);
  pad.axis(1, -100);
  pad.button(3, true);
  // Fields left unset keep their default values; X reads 100 + 32768 = 32868 and Y reads -100 +
  // 32768 = 32668.
  JoyInfo expected;
  expected.dwXpos = 32868;
  expected.dwYpos = 32668;
  expected.dwButtons = 0b1000;
  EXPECT_EQ(read(), expected);
}

TEST_F(SdlPadReaderTest, PadThatLeavesReadsNeutralAndIsFoundAgainWhenItReturns) {
  {
    VirtualPad pad(6, 12, 1);
    ASSERT_TRUE(pad.ok());
    pad.button(2, true);
    ASSERT_TRUE(read());
    // The second read makes sure the failure holds on later reads as well, not only on the first
    // one after the pad left.
    pad.detach();
    EXPECT_FALSE(read());
    EXPECT_FALSE(read());
  }
  // The new pad takes index 0 again, and the same reader must find it without being rebuilt.
  VirtualPad again(6, 12, 1);
  ASSERT_TRUE(again.ok());
  again.button(5, true);
  const auto info = read();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->dwButtons, 1u << 5);
}

}  // namespace
}  // namespace tolvani::platform
