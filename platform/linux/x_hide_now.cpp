#include "platform/linux/x_hide_now.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace tolvani::platform {

void hideNow(QWidget& window) {
  window.hide();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr && x11->connection() != nullptr) xcb_flush(x11->connection());
}

}  // namespace tolvani::platform
