/*
 * Lays out and refreshes the background-picture window from the state of BackgroundWindow. The
 * constructor builds six PictureBox widgets at picturePlace(k), the "Start"/"Stop" row below them,
 * and a group box holding two buttons, and wires each press or click to the window handler with
 * its index. display() then copies the window's controls c onto these widgets, and the constructor
 * calls it once so the first frame already matches c.
 */
#include "zone_editor/view/background_window_view.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "platform/linux/qt_image.h"
#include "ui/view/twips.h"
#include "zone_editor/view/qt_mouse_buttons.h"

namespace tolvani::zone_editor {

namespace {

using ui::placed;
using ui::tw;

// The boxes in twips: three rows of two, with a margin around and between them.
constexpr int kMargin = 120;
constexpr int kPictureWidth = 3600;
constexpr int kPictureHeight = 2700;
// Below the third row: 120 + 3 * (2700 + 120) = 8580.
constexpr int kButtonTop = kMargin + 3 * (kPictureHeight + kMargin);
constexpr int kButtonWidth = 1560;
constexpr int kButtonHeight = 375;
// 120 + 2 * (3600 + 120) = 7560 across, and 8580 + 375 + 120 = 9075 down.
constexpr int kWidth = kMargin + 2 * (kPictureWidth + kMargin);
constexpr int kHeight = kButtonTop + kButtonHeight + kMargin;
// The choice "Neu" / "Wechseln".
constexpr int kChoiceWidth = 1920;
constexpr int kChoiceHeight = 1140;

// Box k sits in column k % 2 and row k / 2; k = 3 gives left 120 + 3720 = 3840 and top 120 + 2820
// = 2940.
QRect picturePlace(int k) {
  return tw(kMargin + (k % 2) * (kPictureWidth + kMargin),
            kMargin + (k / 2) * (kPictureHeight + kMargin), kPictureWidth, kPictureHeight);
}

}  // namespace

// One picture box: the picture scaled to fit, centred, and the frame shape when it marks
// this picture. A press with any button goes to the window.
class PictureBox : public QWidget {
 public:
  PictureBox(std::function<void(int)> pressed, QWidget* parent)
      : QWidget(parent), pressed_(std::move(pressed)) {}

  void show(const platform::Image& picture, bool marked) {
    // Converting and smooth-scaling happen only for a changed picture; an unconvertible one leaves
    // an empty pixmap, so only the dark fill is painted.
    if (!(picture == picture_)) {
      picture_ = picture;
      const QImage qt = platform::toQImage(picture_);
      // The scale uses the box's size at this call.
      scaled_ = qt.isNull() ? QPixmap()
                              : QPixmap::fromImage(qt.scaled(size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
      update();
    }
    if (marked != marked_) {
      marked_ = marked;
      update();
    }
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 40));
    if (!scaled_.isNull())
      p.drawPixmap((width() - scaled_.width()) / 2, (height() - scaled_.height()) / 2,
                   scaled_);
    if (marked_) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 3));
      p.setBrush(Qt::NoBrush);
      // The pen is 3 wide and centred on the rectangle's edge, so the 1.5 inset keeps the whole
      // frame inside the widget.
      p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Buttons that mouseButton maps to 0 are ignored.
    if (const int key = mouseButton(event->button()); key != 0) pressed_(key);
  }

 private:
  std::function<void(int)> pressed_;
  platform::Image picture_;
  QPixmap scaled_;
  bool marked_ = false;
};

BackgroundWindowView::BackgroundWindowView(BackgroundWindow& window, QWidget* parent)
    : FormView(window, parent), window_(window) {
  setFixedSize(ui::px(kWidth), ui::px(kHeight));
  for (int k = 0; k < BackgroundWindowControls::kPictures; ++k)
    image1_[static_cast<std::size_t>(k)] =
        placed(new PictureBox([this, k](int key) { window_.Image1_MouseDown(k, key); }, this),
               picturePlace(k));

  const char* commands[] = {"Start", "Stop"};
  for (int i = 0; i < 2; ++i) {
    auto* b =
        placed(new QPushButton(commands[i], this),
               tw(kMargin + i * (kButtonWidth + kMargin), kButtonTop, kButtonWidth, kButtonHeight));
    connect(b, &QPushButton::clicked, this, [this, i] { window_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(i)] = b;
  }

  frame1_ = new QGroupBox(this);
  frame1_->resize(ui::px(kChoiceWidth), ui::px(kChoiceHeight));
  frame1_->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    // Inset 120 on each side, 1920 - 240 = 1680 wide; the two buttons start at tops 300 and 690.
    auto* b = placed(new QPushButton(frame1_), tw(120, 300 + 390 * i, kChoiceWidth - 240, 330));
    connect(b, &QPushButton::clicked, this, [this, i] { window_.Command2_Click(i); });
    command2_[static_cast<std::size_t>(i)] = b;
  }
  display();
}

void BackgroundWindowView::display() {
  const BackgroundWindowControls& c = window_.c;
  showTitle(c.Caption);
  for (std::size_t k = 0; k < image1_.size(); ++k)
    image1_[k]->show(c.Image1[k], c.Shape1 == static_cast<int>(k));
  // The choice box is placed over picture frame1At's top-left corner.
  frame1_->move(picturePlace(c.frame1At).topLeft());
  show(frame1_, c.Frame1);
  // Raised on each display so that it stays above the picture box it covers.
  frame1_->raise();
  for (std::size_t i = 0; i < 2; ++i) {
    show(command2_[i], c.Command2[i]);
    show(command1_[i], c.Command1[i]);
  }
}

}  // namespace tolvani::zone_editor
