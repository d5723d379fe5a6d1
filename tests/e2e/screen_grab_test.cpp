#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/linux/x_screen_grabber.h"
#include "tests/e2e/scoped_env.h"

// Last: the X headers define None, Bool and friends as macros.
#include <X11/Xlib.h>

namespace tolvani::platform {
namespace {

// A plain window of one colour on top of everything, drawn by the X server itself.
class ColouredWindow {
 public:
  ColouredWindow(int x, int y, unsigned width, unsigned height, unsigned short red,
                 unsigned short green, unsigned short blue) {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) throw std::runtime_error("no X display");
    XColor colour{};
    colour.red = red;
    colour.green = green;
    colour.blue = blue;
    XAllocColor(display_, DefaultColormap(display_, DefaultScreen(display_)), &colour);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = colour.pixel;
    attributes.event_mask = ExposureMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display_, window_);
    XEvent event;
    XWindowEvent(display_, window_, ExposureMask, &event);  // the background is painted by now
    XSync(display_, False);
  }
  ~ColouredWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  ColouredWindow(const ColouredWindow&) = delete;
  ColouredWindow& operator=(const ColouredWindow&) = delete;

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
};

TEST(XScreenGrabber, ReadsTheWholeScreenAsItIsShown) {
  const ColouredWindow window(50, 60, 200, 100, 0x1212, 0x8080, 0xe4e4);
  const Image screen = XScreenGrabber().grab();
  ASSERT_FALSE(screen.empty());
  Display* display = XOpenDisplay(nullptr);
  EXPECT_EQ(screen.width, DisplayWidth(display, DefaultScreen(display)));
  EXPECT_EQ(screen.height, DisplayHeight(display, DefaultScreen(display)));
  XCloseDisplay(display);
  EXPECT_EQ(screen.pixel(50, 60), 0xff1280e4u);
  EXPECT_EQ(screen.pixel(249, 159), 0xff1280e4u);
  EXPECT_NE(screen.pixel(250, 159), 0xff1280e4u);
  EXPECT_NE(screen.pixel(249, 160), 0xff1280e4u);
}

TEST(XScreenGrabber, GivesAnEmptyPictureWithoutADisplay) {
  const e2e::ScopedEnv noDisplay("DISPLAY", std::nullopt);
  EXPECT_TRUE(XScreenGrabber().grab().empty());
}

}  // namespace
}  // namespace tolvani::platform
