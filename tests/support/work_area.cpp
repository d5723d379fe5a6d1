/*
 * Publishes a rectangle as the root window's _NET_WORKAREA on the default X display for as long as
 * a WorkArea exists. The constructor opens its own connection, writes the property and syncs; the
 * destructor deletes the property and closes that connection.
 */
#include "tests/support/work_area.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace tolvani::e2e {

namespace {

Atom workAreaAtom(Display* display) { return XInternAtom(display, "_NET_WORKAREA", False); }

}  // namespace

WorkArea::WorkArea(const QRect& area) : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("WorkArea: cannot open the X display");
  // One desktop: x, y, width and height.
  const long values[4] = {area.x(), area.y(), area.width(), area.height()};
  // With format 32, Xlib takes the data as an array of C longs, so four values become four 32-bit
  // cardinals.
  XChangeProperty(display_, DefaultRootWindow(display_), workAreaAtom(display_), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(values), 4);
  // Flushes the change to the server before the constructor returns.
  XSync(display_, False);
}

WorkArea::~WorkArea() {
  XDeleteProperty(display_, DefaultRootWindow(display_), workAreaAtom(display_));
  XCloseDisplay(display_);
}

}  // namespace tolvani::e2e
