#pragma once
// Message boxes as modal QMessageBoxes over the active window.

#include "platform/dialogs.h"

namespace tolvani::platform {

class QtDialogService : public DialogService {
 public:
  Answer show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override;
};

}  // namespace tolvani::platform
