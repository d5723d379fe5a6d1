#pragma once
// The state of the test pad that the real program reads as joystick 0 in end-to-end
// tests: a file the test writes and the preloaded pad library reads at every update.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvani::tests {

struct TestPadState {
  std::array<std::int16_t, 6> axes{};  // X, Y, Z, R, U, V as SDL reports them
  std::array<std::uint8_t, 12> buttons{};
  std::uint8_t hat = 0;  // SDL_HAT_CENTERED, SDL_HAT_UP, ...
};

// The environment variable that names the state file for the library.
inline constexpr const char* kTestPadVariable = "TOLVANI_TEST_PAD";

// The pad's device node: a named pipe beside the state file, where the test writes a
// byte after each new state, as a pad's event device reports each change.
inline std::string devicePath(const std::string& statePath) { return statePath + ".geraet"; }

// When the program looked at the pad's device node: while a scheme runs, its timers look
// at it at every wake-up, so the looks show how late those timers came. The library notes
// each look in this record, a file beside the state file that the test maps as well; look
// n lies in slot n % kSlots.
struct PadLooks {
  static constexpr std::size_t kSlots = std::size_t{1} << 16;  // a minute of wake-ups
  std::uint64_t count;                  // looks so far, written after the look's slot
  std::array<std::int64_t, kSlots> ns;  // each look's time on the monotonic clock, in ns
};

inline std::string looksPath(const std::string& statePath) { return statePath + ".looks"; }

}  // namespace tolvani::tests
