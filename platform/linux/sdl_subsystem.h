#pragma once
// SDL is started in parts: the pad and the tones each start the subsystem they
// need. SDL counts the starts, so each backend quits only what it started.

#include <cstdint>

namespace tolvani::platform {

// SDL_InitSubSystem(flags) with SDL's signal handlers kept out. False when SDL
// cannot start it; SDL_GetError() says why.
bool startSdlSubsystem(std::uint32_t flags);

}  // namespace tolvani::platform
