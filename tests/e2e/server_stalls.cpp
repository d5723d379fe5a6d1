#include "tests/e2e/server_stalls.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tolvani::e2e {

ServerStalls::ServerStalls() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("ServerStalls: cannot open the X display");
  thread_ = std::thread([this] {
    using Clock = std::chrono::steady_clock;
    while (!stop_) {
      const auto start = Clock::now();
      XSync(display_, False);
      longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
  return longestMs_;
}

}  // namespace tolvani::e2e
