#include "platform/linux/sdl_subsystem.h"

#include <SDL.h>

namespace tolvani::platform {

bool startSdlSubsystem(std::uint32_t flags) {
  // Without this SDL takes over SIGINT and SIGTERM and turns them into quit events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flags) == 0;
}

}  // namespace tolvani::platform
