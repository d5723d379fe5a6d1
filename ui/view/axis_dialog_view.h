#pragma once
// The axis-assignment dialog on screen: six frames with the side and direction boxes
// and the live bar of each raw axis; typing, picking and the two buttons go to the form.

#include <array>

#include "ui/axis_dialog.h"
#include "ui/view/form_view.h"

class QComboBox;
class QScrollBar;

namespace tolvani::ui {

class AxisDialogView : public FormView {
 public:
  explicit AxisDialogView(AxisDialog& dialog, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  AxisDialog& dlg_;
  std::array<QComboBox*, 6> choice_{};
  std::array<QComboBox*, 6> direction_{};
  std::array<QScrollBar*, 6> vScroll1_{};
};

}  // namespace tolvani::ui
