#pragma once
// The background-picture window on screen: the six pictures in three rows of two, each
// scaled into its box, the mark on the picture clicked last, the choice "Neu" /
// "Wechseln" over a picture, and "Start" and "Stop" below. Presses on a picture and
// the buttons go to the window's handlers.

#include <array>

#include "ui/view/form_view.h"
#include "zone_editor/background_window.h"

class QGroupBox;
class QPushButton;

namespace tolvani::zone_editor {

class PictureBox;

class BackgroundWindowView : public ui::FormView {
 public:
  explicit BackgroundWindowView(BackgroundWindow& window, QWidget* parent = nullptr);

 protected:
  void display() override;

 private:
  BackgroundWindow& window_;
  std::array<PictureBox*, BackgroundWindowControls::kPictures> image1_{};
  QGroupBox* frame1_ = nullptr;
  std::array<QPushButton*, 2> command2_{};
  std::array<QPushButton*, 2> command1_{};
};

}  // namespace tolvani::zone_editor
