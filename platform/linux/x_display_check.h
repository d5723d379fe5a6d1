#pragma once
// Whether an X display answers at $DISPLAY, asked first thing at start: without one no
// window can show and no input can be sent, and Qt would abort on it.

#include <optional>
#include <string>

namespace tolvani::platform {

// The one line to say when no X display answers; nothing when one does.
std::optional<std::string> missingXDisplay();

}  // namespace tolvani::platform
