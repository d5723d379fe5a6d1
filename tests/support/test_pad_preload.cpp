// Preloaded into the real program by end-to-end tests (LD_PRELOAD), so that it finds
// a pad without one being plugged in: when the program starts SDL's joystick part, an
// SDL virtual pad is attached as joystick 0, and every joystick update first copies
// the state the test wrote into the file named by TOLVANI_TEST_PAD onto that pad.
// The pad's device node is the named pipe beside that file, as a real pad's is its
// event device.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_pad.h"

namespace {

SDL_Joystick* pad = nullptr;
int datei = -1;
std::string geraet;

void zustandUebernehmen() {
  tolvani::tests::TestPadZustand z;
  if (pad == nullptr || datei < 0 || pread(datei, &z, sizeof z, 0) != static_cast<ssize_t>(sizeof z)) return;
  for (int i = 0; i < 6; ++i) SDL_JoystickSetVirtualAxis(pad, i, z.achsen[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 12; ++i) SDL_JoystickSetVirtualButton(pad, i, z.knoepfe[static_cast<std::size_t>(i)]);
  SDL_JoystickSetVirtualHat(pad, 0, z.hut);
}

template <typename F>
F echt(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  static const auto weiter = echt<int (*)(Uint32)>("SDL_InitSubSystem");
  const int ergebnis = weiter(flags);
  if (ergebnis == 0 && (flags & SDL_INIT_JOYSTICK) != 0 && pad == nullptr) {
    if (const char* pfad = std::getenv(tolvani::tests::kTestPadVariable)) {
      datei = open(pfad, O_RDONLY);
      geraet = tolvani::tests::geraetPfad(pfad);
    }
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
    if (index >= 0) pad = SDL_JoystickOpen(index);
  }
  return ergebnis;
}

extern "C" void SDL_JoystickUpdate(void) {
  static const auto weiter = echt<void (*)(void)>("SDL_JoystickUpdate");
  zustandUebernehmen();
  weiter();
}

extern "C" const char* SDL_JoystickPath(SDL_Joystick* joystick) {
  static const auto weiter = echt<const char* (*)(SDL_Joystick*)>("SDL_JoystickPath");
  if (joystick != nullptr && joystick == pad && !geraet.empty()) return geraet.c_str();
  return weiter(joystick);
}
