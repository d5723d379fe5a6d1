#include "platform/linux/primary_monitor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>

namespace tolvani::platform {

namespace {

// 0..65535 onto the pixels start .. start + pixels - 1, both ends included.
int along(std::int32_t normalised, int start, int pixels) {
  const double v = std::clamp(normalised, 0, 65535);
  return start + static_cast<int>(std::lround(v * (pixels - 1) / 65535.0));
}

bool monitorsKnown(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  return XRRQueryExtension(display, &eventBase, &errorBase) &&
         XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 5));
}

}  // namespace

Pixel pixelOn(const Monitor& monitor, std::int32_t x, std::int32_t y) {
  return {along(x, monitor.x, monitor.width), along(y, monitor.y, monitor.height)};
}

Monitor primaryMonitor(Display* display) {
  const int screen = DefaultScreen(display);
  const Monitor whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  if (!monitorsKnown(display)) return whole;
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, RootWindow(display, screen), True, &count);
  if (monitors == nullptr) return whole;
  Monitor chosen = whole;
  if (count > 0) {
    const XRRMonitorInfo* end = monitors + count;
    const XRRMonitorInfo* m =
        std::find_if(static_cast<const XRRMonitorInfo*>(monitors), end,
                     [](const XRRMonitorInfo& info) { return info.primary != 0; });
    if (m == end) m = monitors;
    if (m->width > 0 && m->height > 0) chosen = {m->x, m->y, m->width, m->height};
  }
  XRRFreeMonitors(monitors);
  return chosen;
}

const Monitor& PrimaryMonitor::at(std::chrono::steady_clock::time_point now) {
  if (!known_ || now - asked_ >= kRefresh) {
    monitor_ = primaryMonitor(display_);
    asked_ = now;
    known_ = true;
  }
  return monitor_;
}

}  // namespace tolvani::platform
