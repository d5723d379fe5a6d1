#pragma once
// The connection to the X display lost: nothing held down can be let go any more.
// The program says so in one line on stderr and ends (status 1), whichever
// connection notices first: an Xlib one (the injector's) or Qt's own, whose loss Qt
// reports and ends the program on by itself.

namespace tolvani::platform {

// The line it says.
inline constexpr char kXConnectionLost[] =
    "Tolvani: Die Verbindung zur X-Anzeige ist verloren; gedrückte Tasten und Maustasten können "
    "nicht mehr losgelassen werden.";

// Call once the application object exists, after Qt has opened its connection.
void endOnLostXConnection();

}  // namespace tolvani::platform
