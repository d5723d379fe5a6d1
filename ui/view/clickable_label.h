#pragma once
// A label that takes clicks, as the windows' labels do: a left press hands over.

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace tolvani::ui {

class ClickableLabel : public QLabel {
 public:
  ClickableLabel(std::function<void()> click, QWidget* parent)
      : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) click_();
    QLabel::mousePressEvent(event);
  }

 private:
  std::function<void()> click_;
};

}  // namespace tolvani::ui
