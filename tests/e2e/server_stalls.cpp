/*
 * Measures stalls of the X server and of the machine: the constructor opens a connection of its
 * own and starts a thread that sleeps 1 ms, makes an XSync round trip and records how far the
 * pause overran. After stop() joins the thread, longestStall clips each recorded wait to a window
 * and returns the longest overlap.
 */
#include "tests/e2e/server_stalls.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tolvani::e2e {

ServerStalls::ServerStalls() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("ServerStalls: cannot open the X display");
  thread_ = std::thread([this] {
    constexpr auto kPause = std::chrono::milliseconds(1);
    auto last = Clock::now();
    // waits_ has no lock; only this thread writes it, and it is read only after stop() has joined
    // the thread.
    while (!stop_) {
      std::this_thread::sleep_for(kPause);
      XSync(display_, False);
      // Beyond the pause: how late the thread woke up, and the round trip.
      const auto now = Clock::now();
      waits_.push_back({now, std::chrono::duration<double, std::milli>(now - last - kPause).count()});
      last = now;
    }
  });
}

ServerStalls::~ServerStalls() {
  stop();
  XCloseDisplay(display_);
}

void ServerStalls::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

double ServerStalls::longestStall(Clock::time_point from, Clock::time_point to) const {
  using Ms = std::chrono::duration<double, std::milli>;
  double longest = 0;
  for (const Wait& w : waits_) {
    // A wait lies back from its answer by its length; answered at 100 ms after 5 ms, with from at
    // 102 ms, overlaps 3 ms.
    const auto began =
        std::max(w.answered - std::chrono::duration_cast<Clock::duration>(Ms(w.ms)), from);
    const auto ended = std::min(w.answered, to);
    if (ended > began) longest = std::max(longest, Ms(ended - began).count());
  }
  return longest;
}

}  // namespace tolvani::e2e
