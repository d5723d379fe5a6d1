#pragma once
// Where absolute pointer positions land: on the primary monitor, where the game runs,
// not on the whole X screen, which spans every monitor of the desktop.

#include <chrono>
#include <cstdint>

typedef struct _XDisplay Display;

namespace tolvani::platform {

// A monitor's rectangle on the X screen, in pixels.
struct Monitor {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Monitor&) const = default;
};

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// The pixel of monitor that an absolute position names: 0..65535 on each axis, 0 the
// left or top edge, 65535 the right or bottom edge, both included; values beyond are
// held at the edges.
Pixel pixelOn(const Monitor& monitor, std::int32_t x, std::int32_t y);

// The primary monitor of the display's default screen as RandR lists its monitors; the
// first one when none is primary; the whole screen when RandR lists none or the server
// lacks RandR 1.5.
Monitor primaryMonitor(Display* display);

// The primary monitor, asked of the X server again once kRefresh has passed: a monitor
// plugged in or a game that changes the resolution is followed within that time, while
// a position sent every millisecond costs no round trip to the server.
class PrimaryMonitor {
 public:
  static constexpr std::chrono::milliseconds kRefresh{500};

  explicit PrimaryMonitor(Display* display) : display_(display) {}
  const Monitor& at(std::chrono::steady_clock::time_point now);

 private:
  Display* display_;
  Monitor monitor_;
  std::chrono::steady_clock::time_point asked_;
  bool known_ = false;
};

}  // namespace tolvani::platform
