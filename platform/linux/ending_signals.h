#pragma once
// The signals that end the program in order: SIGTERM (logout, shutdown, kill), SIGINT
// (Ctrl+C), SIGHUP (the terminal closed) and SIGQUIT. The program catches them; the
// guardian ignores them, so that the program lets go of what it holds first.

#include <csignal>

namespace tolvani::platform {

inline constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

}  // namespace tolvani::platform
