#pragma once
// The signals that end the program. SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C)
// and SIGHUP (the terminal closed) end it in order: the program catches them and lets
// go of what it holds first. SIGQUIT (Ctrl+\) keeps its default and ends it at once.
// The guardian ignores all four, so that it outlives the program and lets go of
// whatever the program could not.

#include <csignal>

namespace tolvani::platform {

// What the guardian ignores.
inline constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
// What the program catches.
inline constexpr int kCaughtSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace tolvani::platform
