#include "platform/linux/x_display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace tolvani::platform {

std::optional<std::string> missingXDisplay() {
  // xcb_connect always gives a connection object, a failed one too, and each is freed alike.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (answers) return std::nullopt;
  const char* display = std::getenv("DISPLAY");
  return "Tolvani: Keine X-Anzeige erreichbar (DISPLAY=\"" + std::string(display != nullptr ? display : "") +
         "\"); Tolvani läuft nur in einer X11-Desktopsitzung.";
}

}  // namespace tolvani::platform
