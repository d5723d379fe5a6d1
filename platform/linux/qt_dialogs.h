#pragma once
// Message boxes as modal QMessageBoxes over the active window, or, for an end nobody
// may watch, as lines on stderr.

#include "platform/dialogs.h"

namespace tolvani::platform {

class QtDialogService : public DialogService {
 public:
  Answer show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override;

  // From now on no box opens, for the end by a signal (a logout waits for no one): a
  // box's text becomes one line on stderr, and a question is answered No.
  void unattended() { unattended_ = true; }

 private:
  bool unattended_ = false;
};

}  // namespace tolvani::platform
