#pragma once
// SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C), SIGHUP (the terminal closed)
// and SIGQUIT end the program in order: the handler only writes to a pipe, and the
// event loop, woken by it, runs the program's end. Nothing else happens inside the
// handler.

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tolvani::platform {

class SignalWatch {
 public:
  // Catches the four signals from now on; one watch per program.
  SignalWatch();
  // Gives the signals their default actions back.
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // While the returned notifier lives, each caught signal, one caught before
  // included, runs end on the event loop. Needs the application object.
  [[nodiscard]] std::unique_ptr<QSocketNotifier> watch(std::function<void()> end);

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace tolvani::platform
