#pragma once
// The program's windows brought to the front, as a second start asks: the user started
// Tolvani and expects to see it.

namespace tolvani::platform {

// Brings every window of the program that is shown (while a scheme runs, the run window and
// not the hidden main window) above the windows of other programs, a minimized one restored,
// in the order they stand among themselves, so that a box stays above the window it belongs
// to; the topmost takes the focus. A window manager may refuse either, as it may refuse any
// program that asks. Returns once the X server has taken the requests.
void bringToFront();

}  // namespace tolvani::platform
