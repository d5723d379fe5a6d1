/*
 * Checks SdlTonePlayer against SDL's disk audio driver, which writes the played samples to a file
 * at the pace of a real device. DiskSound sets the driver's environment for as long as it lives,
 * played() reads the file back as 16-bit samples, and samplesFor() and signChanges() turn
 * milliseconds and zero crossings into sample counts and frequencies. The three tests check that
 * beeps queue without blocking and are dropped when too much is queued, that nothing is written
 * when no device opens, and that the joystick subsystem survives the player.
 */
#include "platform/linux/sdl_tone_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/linux/sdl_pad.h"
#include "tests/e2e/scoped_env.h"
#include "tests/e2e/virtual_pad.h"
#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

// SDL's disk driver plays into a file, at the pace of a real device.
class DiskSound {
 public:
  explicit DiskSound(const fs::path& file)
      : driver_("SDL_AUDIODRIVER", "disk"), file_("SDL_DISKAUDIOFILE", file.string()) {}

 private:
  e2e::ScopedEnv driver_;
  e2e::ScopedEnv file_;
};

// Multiplying before dividing keeps whole samples exact; the size_t cast keeps long durations from
// overflowing int.
std::size_t samplesFor(int ms) {
  return static_cast<std::size_t>(ms) * SdlTonePlayer::kSampleRate / 1000;
}

std::vector<std::int16_t> played(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> out;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) out.push_back(sample);
  return out;
}

// A tone of f Hz changes its sign 2·f times a second.
int signChanges(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  // Zero counts as non-positive, so silence adds no changes.
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((samples[i - 1] > 0) != (samples[i] > 0)) ++changes;
  return changes;
}

TEST(SdlTonePlayer, PlaysTonesOneAfterAnotherWithoutWaitingForThem) {
  const tests::TempFolder temp("tolvani-tone");
  const fs::path file = temp.path() / "ton.raw";
  const DiskSound sound(file);
  SdlTonePlayer player;
  // The second tone is long enough that the third call finds more than a second still queued.
  player.beep(250, 100);
  player.beep(300, 1400);
  player.beep(500, 100);  // more than a second is still queued: dropped
  // Had the calls waited for their tones, the device would have played them by now.
  EXPECT_LT(played(file).size(), samplesFor(1000));

  // The disk driver writes in real time, so the file is polled until 1800 ms of samples exist or
  // ten seconds pass.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (played(file).size() < samplesFor(1800) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::vector<std::int16_t> samples = played(file);
  ASSERT_GE(samples.size(), samplesFor(1800));
  // The first non-zero sample marks where playback began.
  const auto start = static_cast<std::size_t>(
      std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; }) -
      samples.begin());
  ASSERT_LT(start, samplesFor(100)) << "the first tone starts at once";
  // 250 Hz for 100 ms gives 2 · 250 · 0.1 = 50 sign changes.
  EXPECT_NEAR(signChanges(samples, start, start + samplesFor(100)), 50, 3);
  // 300 Hz for 1400 ms gives 2 · 300 · 1.4 = 840 sign changes.
  EXPECT_NEAR(signChanges(samples, start + samplesFor(100), start + samplesFor(1500)), 840, 3);
  const auto after = samples.begin() + static_cast<std::ptrdiff_t>(start + samplesFor(1500));
  // The dropped 500 Hz tone would have filled these 200 ms; silence shows it was not played.
  EXPECT_TRUE(std::all_of(after, after + static_cast<std::ptrdiff_t>(samplesFor(200)),
                          [](std::int16_t s) { return s == 0; }));
}

TEST(SdlTonePlayer, StaysSilentWithoutASoundDevice) {
  const tests::TempFolder temp("tolvani-tone");
  struct Case {
    const char* driver;
    fs::path file;
  };
  const Case cases[] = {
      {"keiner", temp.path() / "ton.raw"},          // no such driver: SDL's audio does not start
      {"disk", temp.path() / "fehlt" / "ton.raw"},  // the device cannot be opened
  };
  for (const auto& c : cases) {
    const e2e::ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
    const e2e::ScopedEnv file("SDL_DISKAUDIOFILE", c.file.string());
    SdlTonePlayer player;
    player.beep(250, 100);
    player.beep(300, 500);
    // The file appears only if the player opened the disk device.
    EXPECT_FALSE(fs::exists(c.file)) << c.driver;
  }
}

TEST(SdlTonePlayer, LeavesThePadRunning) {
  // The reader starts SDL's joystick subsystem, which the virtual pad needs for its whole life.
  SdlPadReader reader;
  // The virtual pad must become joystick 0, which a real pad would already occupy.
  if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is connected";
  e2e::VirtualPad pad;
  ASSERT_TRUE(pad.ok());
  {
    const tests::TempFolder temp("tolvani-tone");
    const DiskSound sound(temp.path() / "ton.raw");
    SdlTonePlayer player;
    player.beep(500, 100);
  }
  pad.button(3, true);
  JoyInfo info;
  ASSERT_TRUE(reader.read(info));
  // Button 3 is bit 3 of the mask, which is 8.
  EXPECT_EQ(info.dwButtons, 8u);
}

}  // namespace
}  // namespace tolvani::platform
