#pragma once
// A window taken off the X display at once. Qt sends what it queued for the display when its
// event loop next runs; code that waits before that (a write that waits for a locked file)
// would leave the window on the screen, frozen, until it is done.

class QWidget;

namespace tolvani::platform {

// Hides window and sends its unmapping to the X server before it returns.
void hideNow(QWidget& window);

}  // namespace tolvani::platform
