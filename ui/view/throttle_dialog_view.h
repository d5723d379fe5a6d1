#pragma once
// The throttle dialog on screen: the bar with its division lines and live marker, the
// field list, the line and save commands, and the action frame with one panel per kind.

#include <array>

#include "ui/throttle_dialog.h"
#include "ui/view/form_view.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tolvani::ui {

class SchubBalken;

class ThrottleDialogView : public FormView {
 public:
  explicit ThrottleDialogView(ThrottleDialog& dialog, QWidget* parent = nullptr);

 protected:
  void anzeigen() override;

 private:
  // A text box whose typing and focus loss go to the form.
  QLineEdit* wertBox(QWidget* parent, platform::TextBox& control, std::function<void()> lostFocus,
                     const QRect& r);

  ThrottleDialog& dlg_;
  QCheckBox* check2_ = nullptr;
  QLabel* label1_ = nullptr;
  SchubBalken* picture1_ = nullptr;
  QListWidget* list1_ = nullptr;
  std::array<QRadioButton*, 4> option1_{};
  std::array<QGroupBox*, 4> frame1_{};
  std::array<QRadioButton*, 4> option2_{};
  std::array<QLineEdit*, 2> txtSchritt_{};
  std::array<QRadioButton*, 5> optMaus_{};
  QLineEdit* txtScrollPlus_ = nullptr;
  QLineEdit* txtScrollMinus_ = nullptr;
  std::array<QRadioButton*, 2> optEig_{};
  QLineEdit* txtTaste_ = nullptr;
  std::array<QLineEdit*, 2> txtZeit_{};
  QCheckBox* check1_ = nullptr;
};

}  // namespace tolvani::ui
