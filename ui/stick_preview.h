#pragma once
// A stick zone editor as the scheme database dialog uses it to show a stick part:
// its form, a load for a look only, and its layer switch.

#include <string>

#include "platform/form.h"

namespace tolvani::ui {

class StickPreview {
 public:
  virtual ~StickPreview() = default;
  virtual platform::Form& form() = 0;
  // Loads the window on scheme for a look only: a scheme without line rows shows the default
  // lines and gets neither rows nor a message.
  virtual void loadPreview(const std::string& scheme) = 0;
  // Switches the edited layer as a click on its option does.
  virtual void selectUschalt(int n) = 0;
};

}  // namespace tolvani::ui
