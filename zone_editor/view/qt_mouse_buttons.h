#pragma once
// Qt's mouse buttons as the windows' press handlers take them.

#include <Qt>

#include "zone_editor/mouse_buttons.h"

namespace tolvani::zone_editor {

// kLeftButton, kRightButton or kMiddleButton; 0 for any other button.
inline int mouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace tolvani::zone_editor
