#include "platform/linux/x_window_title.h"

// Qt before Xlib: Xlib's macros would break Qt's headers.
// clang-format off
#include <QGuiApplication>
#include <QWidget>
#include <X11/Xlib.h>
// clang-format on

namespace tolvani::platform {

void clearTitle(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr || !window.testAttribute(Qt::WA_WState_Created))
    return;
  // Qt's own connection, so that this comes after Qt's title.
  Display* display = x11->display();
  const unsigned char nothing[1] = {0};
  XChangeProperty(display, window.winId(), XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, nothing, 0);
  XFlush(display);
}

}  // namespace tolvani::platform
