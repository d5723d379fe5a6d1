#pragma once
// A plain window of one colour on top of everything, drawn by the X server itself, for
// tests that read the screen. Include it last: the X headers define None, Bool and
// friends as macros.

#include <X11/Xlib.h>

#include <stdexcept>

namespace tolvani::e2e {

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

}  // namespace tolvani::e2e
