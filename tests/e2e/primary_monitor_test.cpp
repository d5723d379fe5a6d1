// Absolute positions on the primary monitor: the mapping onto a monitor's pixels on a
// table of layouts, and the monitor that RandR reports, on X servers of the test's own
// with monitors laid out as a desktop with several has them.

#include "platform/linux/primary_monitor.h"

#include "platform/linux/xtest_injector.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/scoped_env.h"

// gtest before the X headers, whose macros (None, Bool) would rewrite it.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
// clang-format on

#include <chrono>
#include <set>
#include <thread>
#include <string>
#include <vector>

namespace tolvani::platform {
namespace {

TEST(PrimaryMonitor, PositionsSpanTheMonitorFromEdgeToEdge) {
  const struct {
    const char* layout;
    Monitor monitor;
    std::int32_t x, y;
    Pixel pixel;
  } cases[] = {
      {"one monitor, top left", {0, 0, 1920, 1080}, 0, 0, {0, 0}},
      {"one monitor, bottom right", {0, 0, 1920, 1080}, 65535, 65535, {1919, 1079}},
      {"one monitor, centre", {0, 0, 1920, 1080}, 32768, 32768, {960, 540}},
      {"primary right of another, top left", {1280, 0, 1920, 1080}, 0, 0, {1280, 0}},
      {"primary right of another, bottom right", {1280, 0, 1920, 1080}, 65535, 65535, {3199, 1079}},
      {"primary right of another, inside", {1280, 0, 1920, 1080}, 20000, 40000, {1866, 659}},
      {"primary below another", {0, 1024, 1024, 768}, 65535, 0, {1023, 1024}},
      {"primary below another, centre", {0, 1024, 1024, 768}, 32767, 32767, {511, 1407}},
      {"beyond the range, held at the edges", {2560, 312, 1280, 1024}, -1, 70000, {2560, 1335}},
      {"beyond the range the other way", {2560, 312, 1280, 1024}, 65535, -5, {3839, 312}},
      {"a monitor of one pixel", {5, 7, 1, 1}, 0, 65535, {5, 7}},
  };
  for (const auto& c : cases) EXPECT_EQ(pixelOn(c.monitor, c.x, c.y), c.pixel) << c.layout;
}

// An Xvfb of the test's own with a connection to it, where monitors can be laid out.
class OwnXServer {
 public:
  explicit OwnXServer(const std::vector<std::string>& arguments)
      : server_(arguments), display_(XOpenDisplay(server_.name().c_str())) {}
  ~OwnXServer() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  Display* display() const { return display_; }
  const std::string& name() const { return server_.name(); }

  // A monitor as `xrandr --setmonitor` makes one: a part of the screen with a name. One
  // made before under the name goes first; the server replaces none.
  void monitor(const char* name, Monitor m, bool primary) {
    const Atom atom = XInternAtom(display_, name, False);
    if (!set_.insert(name).second)
      XRRDeleteMonitor(display_, DefaultRootWindow(display_), atom);
    XRRMonitorInfo* info = XRRAllocateMonitor(display_, 0);
    info->name = atom;
    info->primary = primary ? True : False;
    info->x = m.x;
    info->y = m.y;
    info->width = m.width;
    info->height = m.height;
    info->mwidth = m.width / 4;
    info->mheight = m.height / 4;
    XRRSetMonitor(display_, DefaultRootWindow(display_), info);
    XRRFreeMonitors(info);
    XSync(display_, False);
  }

 private:
  e2e::OwnXServer server_;
  Display* display_ = nullptr;
  std::set<std::string> set_;
};

TEST(PrimaryMonitor, IsRandRsPrimaryMonitorElseItsFirstElseTheWholeScreen) {
  OwnXServer server({"-screen", "0", "1600x1200x24"});
  ASSERT_NE(server.display(), nullptr) << "no Xvfb of the test's own";
  Display* d = server.display();

  // The screen alone: RandR lists its one output, which no one made primary.
  EXPECT_EQ(primaryMonitor(d), (Monitor{0, 0, 1600, 1200}));

  // Two monitors side by side, the right one primary and smaller.
  const Monitor left{0, 0, 800, 1200};
  const Monitor right{800, 0, 800, 600};
  server.monitor("Links", left, false);
  server.monitor("Rechts", right, true);
  EXPECT_EQ(primaryMonitor(d), right);
  EXPECT_EQ(pixelOn(primaryMonitor(d), 65535, 65535), (Pixel{1599, 599}));

  // None primary: the first that RandR lists.
  server.monitor("Rechts", right, false);
  EXPECT_EQ(primaryMonitor(d), left);

  // The monitor as the injector keeps it: asked again once the refresh time has passed.
  server.monitor("Rechts", right, true);
  PrimaryMonitor primary(d);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(primary.at(t0), right);
  server.monitor("Links", left, true);
  EXPECT_EQ(primary.at(t0 + PrimaryMonitor::kRefresh / 2), right);
  EXPECT_EQ(primary.at(t0 + PrimaryMonitor::kRefresh), left);
}

TEST(PrimaryMonitor, TheInjectorPutsAbsolutePositionsOnIt) {
  OwnXServer server({"-screen", "0", "1600x1200x24"});
  ASSERT_NE(server.display(), nullptr) << "no Xvfb of the test's own";
  server.monitor("Links", {0, 0, 800, 1200}, false);
  server.monitor("Rechts", {800, 0, 800, 600}, true);
  const e2e::ScopedEnv display("DISPLAY", server.name());
  XTestInjector injector;
  const struct {
    std::int32_t x, y;
    Pixel pixel;
  } cases[] = {{0, 0, {800, 0}}, {65535, 65535, {1599, 599}}, {32768, 32768, {1200, 300}}};
  // The pointer where the server put it, once it has taken the injector's request.
  auto pointer = [&](Pixel expected) {
    Pixel p;
    for (int attempt = 0; attempt < 100; ++attempt) {
      Window root = 0;
      Window kind = 0;
      int x = 0;
      int y = 0;
      unsigned buttons = 0;
      XQueryPointer(server.display(), DefaultRootWindow(server.display()), &root, &kind, &p.x, &p.y, &x, &y,
                    &buttons);
      if (p == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return p;
  };
  for (const auto& c : cases) {
    injector.mouse({.flags = mouse::Move | mouse::Absolute, .dx = c.x, .dy = c.y});
    EXPECT_EQ(pointer(c.pixel), c.pixel) << c.x << "," << c.y;
  }
}

TEST(PrimaryMonitor, WithoutRandRIsTheWholeScreen) {
  OwnXServer server({"-screen", "0", "1024x768x24", "-extension", "RANDR"});
  ASSERT_NE(server.display(), nullptr) << "no Xvfb of the test's own";
  int events = 0;
  int error = 0;
  ASSERT_FALSE(XRRQueryExtension(server.display(), &events, &error));
  EXPECT_EQ(primaryMonitor(server.display()), (Monitor{0, 0, 1024, 768}));
}

}  // namespace
}  // namespace tolvani::platform
