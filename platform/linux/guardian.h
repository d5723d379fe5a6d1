#pragma once
// The guardian, as the program sees it: the program tolvani-guard, started beside the
// program, that lets go of whatever the program leaves down when it ends without letting
// go itself (killed, crashed, out of memory). What is down is written into a page the two
// share (platform/linux/guard_channel.h), so telling it never waits, and whatever state the
// guardian is in, it knows the latest. A guardian that ends, however it ends, or closes its
// end of the channel and lives on (then it is killed), is noticed at once, reaped without
// waiting, and a new one is started and told what is down. When none can run (it cannot
// start, says it cannot run, or keeps ending as it starts, also killed as it starts by an
// out-of-memory killer or a sandbox), the user is told once, the program goes on without,
// and tries again after a pause that grows, so that a guardian that can run later does.
// Needs the Qt event loop of the program's thread.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/linux/guard_channel.h"
#include "platform/linux/held_input_log.h"

class QSocketNotifier;
class QTimer;

namespace tolvani::platform {

// What the user is told when no guardian can run.
inline constexpr const char* kNoGuardian =
    "Tolvani läuft ohne Wächter: endet es unerwartet, bleiben gedrückte Tasten und Maustasten "
    "gedrückt.";

class Guardian : public HeldInputLog {
 public:
  // A guardian that ends this soon after its start, this many times in a row, or says it
  // cannot run, cannot run for now: the next start comes after kFirstPause, each one after
  // that after twice the pause before, kLongestPause at the most. One that ran longer is
  // replaced at once.
  static constexpr std::chrono::seconds kEarlyEnd{1};
  static constexpr int kMostEarlyEnds = 3;
  static constexpr std::chrono::seconds kFirstPause{1};
  static constexpr std::chrono::seconds kLongestPause{30};

  // program: the guardian's program file. notice is called once, with kNoGuardian, when
  // no guardian can run, also from inside the constructor.
  Guardian(std::filesystem::path program, std::function<void(const std::string&)> notice);
  // The goodbye: the guardian lets go of what the page holds and ends by itself.
  ~Guardian() override;
  Guardian(const Guardian&) = delete;
  Guardian& operator=(const Guardian&) = delete;

  void held(const HeldInput& input) override;

  // The running guardian's process; -1 when none runs.
  pid_t pid() const { return pid_; }

 private:
  // Starts a guardian on the page; false when it cannot start.
  bool start();
  // The guardian's end of the channel closed.
  void hungUp();
  // Reaps the guardian that hung up once it is gone, never waiting for it.
  void reap();
  // The guardian that hung up is gone with status: a new one, now or after a pause.
  void ended(int status);
  void stop();
  // No guardian can run for now: the next start after a pause.
  void later();

  std::filesystem::path program_;
  std::function<void(const std::string&)> notice_;
  // The page, mapped for the program's life; its descriptor goes to each guardian.
  int pageFile_ = -1;
  GuardPage* page_ = nullptr;
  int channel_ = -1;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_;
  // The guardian that hung up, not yet reaped; -1 when none. Whether it hung up early.
  pid_t dying_ = -1;
  bool earlyEnd_ = false;
  int earlyEnds_ = 0;
  std::chrono::milliseconds pause_ = kFirstPause;
  bool told_ = false;
  // The running guardian's hang-up on its channel.
  std::unique_ptr<QSocketNotifier> hangUp_;
  // Looks again for the end of the guardian that hung up, while it is not yet gone.
  std::unique_ptr<QTimer> reaping_;
  // The next start after a pause.
  std::unique_ptr<QTimer> retry_;
};

}  // namespace tolvani::platform
