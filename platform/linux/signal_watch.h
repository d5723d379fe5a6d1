#pragma once
// The caught ending signals (ending_signals.h) end the program in order: the handler
// only writes to a pipe, and the event loop, woken by it, runs the program's end. A
// second signal ends the program at once, inside the handler, whatever the main thread
// waits for then: the guardian lets go of what is still down.

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tolvani::platform {

class SignalWatch {
 public:
  // Catches the signals from now on; one watch per program.
  SignalWatch();
  // Gives the signals their default actions back.
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // While the returned notifier lives, the first caught signal, one caught before
  // included, runs end on the event loop. Needs the application object.
  [[nodiscard]] std::unique_ptr<QSocketNotifier> watch(std::function<void()> end);

  // The exit status of the program when a second signal ends it.
  static constexpr int exitStatus(int signal) { return 128 + signal; }

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace tolvani::platform
