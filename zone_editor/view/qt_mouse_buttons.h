#pragma once
// Qt's mouse buttons as the windows' press handlers take them.

#include <Qt>

#include "zone_editor/mouse_buttons.h"

namespace tolvani::zone_editor {

// kLinkeTaste, kRechteTaste or kMittlereTaste; 0 for any other button.
inline int mausTaste(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLinkeTaste;
    case Qt::RightButton:
      return kRechteTaste;
    case Qt::MiddleButton:
      return kMittlereTaste;
    default:
      return 0;
  }
}

}  // namespace tolvani::zone_editor
