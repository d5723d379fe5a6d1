#pragma once
// The guardian, as the program sees it: the program tolvani-guard, started beside the
// program, that lets go of whatever the program leaves down when it ends without letting
// go itself (killed, crashed, out of memory). What is down is written into a page the two
// share (platform/linux/guard_channel.h), so telling it never waits, and whatever state the
// guardian is in, it knows the latest. A guardian that ends, however it ends, is noticed at once and a new one is
// started and told what is down; when none can run (it cannot start, says it cannot run,
// or keeps ending as it starts), the user is told once and the program goes on without.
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

namespace tolvani::platform {

// What the user is told when no guardian can run.
inline constexpr const char* kNoGuardian =
    "Tolvani läuft ohne Wächter: endet es unerwartet, bleiben gedrückte Tasten und Maustasten "
    "gedrückt.";

class Guardian : public HeldInputLog {
 public:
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
  // The guardian's end of the channel closed: it ended.
  void ended();
  void stop();
  void failed();

  // A guardian that ends this soon after its start, this many times in a row, cannot run.
  static constexpr std::chrono::seconds kEarlyEnd{1};
  static constexpr int kMostEndsAtStart = 3;

  std::filesystem::path program_;
  std::function<void(const std::string&)> notice_;
  // The page, mapped for the program's life; its descriptor goes to each guardian.
  int pageFile_ = -1;
  GuardPage* page_ = nullptr;
  int channel_ = -1;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_;
  int endsAtStart_ = 0;
  bool told_ = false;
  // The running guardian's hang-up on its channel.
  std::unique_ptr<QSocketNotifier> hangUp_;
};

}  // namespace tolvani::platform
