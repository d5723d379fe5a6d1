#pragma once
// The state of the test pad that the real program reads as joystick 0 in end-to-end
// tests: a file the test writes and the preloaded pad library reads at every update.

#include <array>
#include <cstdint>
#include <string>

namespace tolvani::tests {

struct TestPadZustand {
  std::array<std::int16_t, 6> achsen{};  // X, Y, Z, R, U, V as SDL reports them
  std::array<std::uint8_t, 12> knoepfe{};
  std::uint8_t hut = 0;  // SDL_HAT_CENTERED, SDL_HAT_UP, ...
};

// The environment variable that names the state file for the library.
inline constexpr const char* kTestPadVariable = "TOLVANI_TEST_PAD";

// The pad's device node: a named pipe beside the state file, where the test writes a
// byte after each new state, as a pad's event device reports each change.
inline std::string geraetPfad(const std::string& zustandPfad) { return zustandPfad + ".geraet"; }

}  // namespace tolvani::tests
