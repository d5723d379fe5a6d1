#pragma once
// The run window on screen: shows the captions, labels and values of the
// engine's RunWindow and hands clicks, scroll-bar moves and the close box to it.

#include <array>

#include "engine/run_window.h"
#include "ui/view/form_view.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tolvani::ui {

class RunWindowView : public FormView {
 public:
  explicit RunWindowView(engine::RunWindow& runWindow, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  engine::RunWindow& rw_;

  std::array<QPushButton*, 2> command1_{};
  std::array<QScrollBar*, 12> hScroll1_{};
  std::array<QLabel*, 12> label3_{};
  QScrollBar* hScroll2_ = nullptr;
  QLabel* label4_ = nullptr;
  std::array<QPlainTextEdit*, 4> text3_{};
  std::array<QLabel*, 9> erg_{};
  QLabel* lblUmschalt_ = nullptr;
  QLabel* label1_ = nullptr;
  std::array<QRadioButton*, 3> option1_{};
};

}  // namespace tolvani::ui
