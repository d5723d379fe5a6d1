#pragma once
// What the program and its guardian, the program tolvani-guard installed beside it, share:
// a page of memory that holds what the program has down, which the program overwrites at
// every change and the guardian reads once the program is gone, so it knows the latest
// however far behind it fell; and one end of a socket pair, which no other process can
// open, whose hang-up tells the guardian that the program is gone and on which the program
// says goodbye.

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/linux/held_input_log.h"

namespace tolvani::platform {

// The guardian's program file and process name.
inline constexpr const char* kGuardianName = "tolvani-guard";

// The descriptors the guardian finds its end of the channel and the page on. It closes the
// page's once it has mapped it.
inline constexpr int kGuardChannel = 3;
inline constexpr int kGuardPage = 4;

// Two pictures of what is down and which is the latest: the program writes the other one,
// then makes it the latest, so a program killed while it writes leaves a whole one behind.
struct GuardPage {
  std::atomic<std::uint32_t> latest{0};
  HeldInput held[2];
};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
static_assert(std::is_trivially_copyable_v<HeldInput>);

// The goodbye on the channel: the program is ending, and the guardian lets go of what the
// page holds and ends.
inline constexpr char kGoodbye = 'G';

// How the guardian ends: 0 when there is nothing left to guard (the goodbye, the channel
// closed, the X display gone), kGuardCannotRun when it could not start guarding.
inline constexpr int kGuardCannotRun = 1;

}  // namespace tolvani::platform
