#pragma once
// The throttle dialog on screen: the bar with its division lines and live marker, the
// field list, the line and save commands, and the action frame with one panel per kind.

#include <memory>

#include "ui/throttle_dialog.h"
#include "ui/view/action_panel_view.h"
#include "ui/view/form_view.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace tolvani::ui {

class ThrottleBar;

class ThrottleDialogView : public FormView {
 public:
  explicit ThrottleDialogView(ThrottleDialog& dialog, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  ThrottleDialog& dlg_;
  QCheckBox* check2_ = nullptr;
  QLabel* label1_ = nullptr;
  ThrottleBar* picture1_ = nullptr;
  QListWidget* list1_ = nullptr;
  std::unique_ptr<ActionPanelView> panel_;
};

}  // namespace tolvani::ui
