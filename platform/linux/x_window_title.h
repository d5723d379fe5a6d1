#pragma once
// An empty window title on X. Qt writes the program's name into _NET_WM_NAME in
// place of an empty title (WM_NAME it leaves empty), and window managers show
// _NET_WM_NAME first.

class QWidget;

namespace tolvani::platform {

// Empties the title X shows for window, once Qt has been given an empty title. Does
// nothing off X or before the window exists on the screen.
void clearTitle(QWidget& window);

}  // namespace tolvani::platform
