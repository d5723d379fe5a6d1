/*
 * Checks that the X screen grabber returns an image the size of the default screen that shows a
 * coloured window's pixels as drawn, and an empty image when no display can be opened.
 */
#include <gtest/gtest.h>

#include "platform/linux/x_screen_grabber.h"
#include "tests/e2e/scoped_env.h"

// Last: the X headers define None, Bool and friends as macros.
#include "tests/e2e/coloured_window.h"

namespace tolvani::platform {
namespace {

TEST(XScreenGrabber, ReadsTheWholeScreenAsItIsShown) {
  const e2e::ColouredWindow window(50, 60, 200, 100, 0x1212, 0x8080, 0xe4e4);
  const Image screen = XScreenGrabber().grab();
  ASSERT_FALSE(screen.empty());
  Display* display = XOpenDisplay(nullptr);
  EXPECT_EQ(screen.width, DisplayWidth(display, DefaultScreen(display)));
  EXPECT_EQ(screen.height, DisplayHeight(display, DefaultScreen(display)));
  XCloseDisplay(display);
  // The window covers x 50 to 249 and y 60 to 159, so both inner corners match while one pixel
  // past the right or bottom edge does not; each 16-bit channel reads back as its high byte, with
  // full alpha.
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
