#include "platform/linux/x_connection_loss.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <atomic>

// Qt before Xlib: Xlib's macros would break Qt's headers.
// clang-format off
#include <QGuiApplication>
#include <X11/Xlib.h>
// clang-format on

namespace tolvani::platform {

namespace {

std::atomic_flag gSaid;
QtMessageHandler gQtOutput = nullptr;

void say() {
  if (gSaid.test_and_set()) return;
  // One write: it cannot interleave with other output.
  static constexpr auto kLine = [] {
    std::array<char, sizeof kXConnectionLost> line{};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) line[i] = kXConnectionLost[i];
    line.back() = '\n';
    return line;
  }();
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, kLine.data(), kLine.size());
}

int lost(Display*) {
  say();
  _exit(1);
}

bool qtConnectionLost() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr && x11->connection() != nullptr &&
         xcb_connection_has_error(x11->connection()) != 0;
}

// Qt's own words about its lost connection give way to ours; Qt then ends the program.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (qtConnectionLost())
    say();
  else
    gQtOutput(type, context, text);
}

}  // namespace

void endOnLostXConnection() {
  XSetIOErrorHandler(lost);
  gQtOutput = qInstallMessageHandler(qtMessage);
}

}  // namespace tolvani::platform
