#pragma once
// The scheme database dialog on screen: the source and the target rows with their path
// boxes, scheme boxes and part frames, and the command buttons; clicks, ticks, picks and
// typing go to the form.

#include <array>

#include "ui/scheme_database_dialog.h"
#include "ui/view/form_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvani::ui {

class SchemeDatabaseDialogView : public FormView {
 public:
  explicit SchemeDatabaseDialogView(SchemeDatabaseDialog& dialog, QWidget* parent = nullptr);

  // The dialog takes the focus back from a preview window it opened.
  void formFocus(const void* control) override;

 protected:
  void display() override;

 private:
  SchemeDatabaseDialog& dlg_;
  QGroupBox* frame1_ = nullptr;
  std::array<QGroupBox*, 2> frame2_{};
  std::array<QGroupBox*, 2> scheme_{};
  std::array<QGroupBox*, 6> frame3_{};
  std::array<QLineEdit*, 2> text1_{};
  std::array<QPushButton*, 2> command2_{};
  std::array<QComboBox*, 2> combo1_{};
  std::array<QRadioButton*, store::kPartLayers> option1_{};
  std::array<QCheckBox*, store::kPartLayers> check1_{};
  std::array<QPushButton*, 6> command1_{};
};

}  // namespace tolvani::ui
