#pragma once
// The channel between the program and its guardian, the program tolvani-guard installed
// beside it: one end of a socket pair of records that arrive whole or not at all, which
// no other process can open. The program writes, the guardian reads.

#include <type_traits>

#include "platform/linux/held_input_log.h"

namespace tolvani::platform {

// The guardian's program file and process name.
inline constexpr const char* kGuardianName = "tolvani-guard";

// The descriptor the guardian finds its end of the channel on.
inline constexpr int kGuardChannel = 3;

// One record: what is down as a whole, so that the latest record is all the guardian
// needs. With goodbye, the program is ending: the guardian lets go of what the record
// holds and ends.
struct GuardRecord {
  HeldInput held;
  bool goodbye = false;
};
static_assert(std::is_trivially_copyable_v<GuardRecord>);

// How the guardian ends: 0 when there is nothing left to guard (the goodbye, the channel
// closed, the X display gone), kGuardCannotRun when it could not start guarding.
inline constexpr int kGuardCannotRun = 1;

}  // namespace tolvani::platform
