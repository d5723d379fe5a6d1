#pragma once
// The button dialog on screen: the pad picture with its labels and marks, the kind
// options, the key capture box, the property frames and the commands. It shows the
// ButtonDialog's controls and hands every click, typed number and released key to it.

#include <array>

#include "ui/button_dialog.h"
#include "ui/view/form_view.h"
#include "ui/view/twips.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvani::ui {

class ButtonDialogView : public FormView {
 public:
  explicit ButtonDialogView(ButtonDialog& dialog, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  QLineEdit* numberBox(QWidget* parent, NumberBox box, const QRect& place);

  ButtonDialog& dlg_;

  std::array<QLabel*, 16> lblInfo_{};
  std::array<QWidget*, 24> shape2_{};  // no marks 16..19
  std::array<QLabel*, 2> lblSchemaName_{};
  std::array<QRadioButton*, 6> option1_{};
  QLabel* txtTaste_ = nullptr;
  QLineEdit* text3_ = nullptr;
  std::array<QGroupBox*, 3> famAusgabe_{};
  std::array<QRadioButton*, 2> optEig_{};
  QLineEdit* text1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  std::array<QRadioButton*, 5> option2_{};
  QLineEdit* txtScrollPlus_ = nullptr;
  QLineEdit* txtScrollMinus_ = nullptr;
  std::array<QRadioButton*, 2> option3_{};
  std::array<QPushButton*, 6> command1_{};  // no Command1(3)
  QPushButton* command10_ = nullptr;
};

}  // namespace tolvani::ui
