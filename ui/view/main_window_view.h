#pragma once
// The main window on screen: shows the MainWindow's controls at their places and
// hands clicks, the scheme box's typing and picking, and the close box to it.

#include <array>

#include "ui/main_window.h"
#include "ui/view/form_view.h"
#include "ui/view/twips.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvani::ui {

class MainWindowView : public FormView {
 public:
  explicit MainWindowView(MainWindow& mainWindow, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  QPushButton* button(const TwipsRect& rect, void (MainWindow::*click)());

  MainWindow& mw_;

  // Command1(4) is never shown, so it has no widget.
  std::array<QPushButton*, 7> command1_{};
  QLabel* label1_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QLabel* label3_ = nullptr;
  std::array<QLabel*, 2> label2_{};
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
};

}  // namespace tolvani::ui
