#pragma once
// A stick zone editor on screen. The window's client area is the stick's square:
// it paints the background picture, the zone symbols, the lines, the arrows, the
// two highlights and the live dot, in joystick units scaled to its size. Presses
// and moves on the square reach the editor's form handlers, presses on an arrow
// its arrow handler; the two panels and the action frame keep their own.

#include <QImage>
#include <array>
#include <memory>

#include "platform/image.h"
#include "ui/view/action_panel_view.h"
#include "ui/view/form_view.h"
#include "zone_editor/zone_editor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tolvani::zone_editor {

class ZoneEditorView : public ui::FormView {
 public:
  explicit ZoneEditorView(ZoneEditor& editor, QWidget* parent = nullptr);

 protected:
  void display() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void buildPanels();
  void buildAction();
  // Window units from a point of the client area, and back.
  QPointF units(const QPointF& point) const;
  double px(double x) const;
  double py(double y) const;
  // The arrow under a point: its direction and element, or -1.
  std::pair<int, int> arrowAt(const QPointF& point) const;
  QRectF arrowRect(const ArrowElement& arrow) const;

  ZoneEditor& editor_;
  // The picture last shown, and as Qt paints it.
  platform::Image picture_;
  QImage qtPicture_;

  QWidget* shiftPanel_ = nullptr;
  QWidget* buttonPanel_ = nullptr;
  std::array<QRadioButton*, 3> uschalt_{};
  std::array<QPushButton*, 3> command1_{};

  QGroupBox* action_ = nullptr;
  std::unique_ptr<ui::ActionPanelView> panel_;
  std::array<QRadioButton*, 3> option3_{};
  std::array<QScrollBar*, 2> hScroll1_{};
  std::array<QLineEdit*, 2> text1_{};
};

}  // namespace tolvani::zone_editor
