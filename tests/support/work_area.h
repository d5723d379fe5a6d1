#pragma once
// A desktop's panels as a window manager announces them: the free area of the screen
// in the root window's _NET_WORKAREA, which Qt reads as its screens' available area.
// The X display of $DISPLAY gets it for the life of the object; the whole screen is free
// again afterwards.
//
// The header leaves out the X headers on purpose: they define macros that break gtest's.

#include <QRect>

typedef struct _XDisplay Display;

namespace tolvani::e2e {

class WorkArea {
 public:
  // Throws std::runtime_error when there is no display.
  explicit WorkArea(const QRect& area);
  ~WorkArea();
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

 private:
  Display* display_ = nullptr;
};

}  // namespace tolvani::e2e
