#pragma once
// The guardian: a small process started at launch that lets go of whatever the
// program leaves down when it ends without a clean goodbye (killed, crashed, out of
// memory). The X server keeps what XTest pressed after its client is gone, so the
// guardian keeps a connection of its own and is told through a pipe of every key and
// button going down and up. When the pipe closes without the goodbye it releases
// what is still down and ends; after the goodbye it ends at once. It injects nothing
// else, ignores the signals that end the program in order (a Ctrl+C reaches both:
// the program lets go first), and ends with the program. Writes to a guardian that
// is gone fail quietly where the program ignores SIGPIPE, as Tolvani does.

#include <sys/types.h>

#include "platform/linux/held_input_log.h"

namespace tolvani::platform {

// The guardian's process name, which tells it apart from the program.
inline constexpr const char* kGuardianName = "tolvani-guard";

class Guardian : public HeldInputLog {
 public:
  // Starts the guardian and waits until it holds its connection to $DISPLAY. Call
  // while the program has a single thread: before Qt, SDL or X are started. Throws
  // std::runtime_error, with a line for the user, when the guardian cannot start.
  Guardian();
  // The clean goodbye: the program has let go of everything itself. The guardian
  // ends at once and is waited for.
  ~Guardian() override;
  Guardian(const Guardian&) = delete;
  Guardian& operator=(const Guardian&) = delete;

  void key(unsigned keycode, bool down) override;
  void button(unsigned button, bool down) override;

 private:
  void send(unsigned char kind, unsigned code, bool down);

  int pipe_ = -1;
  pid_t pid_ = -1;
};

}  // namespace tolvani::platform
