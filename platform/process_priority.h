#pragma once
// The program's place in the scheduler.

namespace tolvani::platform {

// Asks for a slightly better priority than normal, best effort: where the system
// refuses, or the priority is better already, it stays as it is. Never a real-time
// class, never a request for rights. On Linux the nice value belongs to the thread,
// so it is asked from the UI thread, where all the program's timers run.
void raiseProcessPriority();

}  // namespace tolvani::platform
