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

double ServerStalls::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  double longest = 0;
  for (const Wait& w : waits_) longest = std::max(longest, w.ms);
  return longest;
}

// A wait overlaps the stretch when it ended after from and began before to.
double ServerStalls::longestStall(Clock::time_point from, Clock::time_point to) const {
  double longest = 0;
  for (const Wait& w : waits_) {
    const auto began = w.answered - std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double, std::milli>(w.ms));
    if (w.answered > from && began < to) longest = std::max(longest, w.ms);
  }
  return longest;
}

}  // namespace tolvani::e2e
