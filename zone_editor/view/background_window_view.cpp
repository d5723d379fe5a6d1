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

using ui::platziert;
using ui::tw;

// The boxes in twips: three rows of two, with a margin around and between them.
constexpr int kRand = 120;
constexpr int kBildBreite = 3600;
constexpr int kBildHoehe = 2700;
constexpr int kKnopfOben = kRand + 3 * (kBildHoehe + kRand);
constexpr int kKnopfBreite = 1560;
constexpr int kKnopfHoehe = 375;
constexpr int kBreite = kRand + 2 * (kBildBreite + kRand);
constexpr int kHoehe = kKnopfOben + kKnopfHoehe + kRand;
// The choice "Neu" / "Wechseln".
constexpr int kWahlBreite = 1920;
constexpr int kWahlHoehe = 1140;

QRect bildPlatz(int k) {
  return tw(kRand + (k % 2) * (kBildBreite + kRand), kRand + (k / 2) * (kBildHoehe + kRand),
            kBildBreite, kBildHoehe);
}

}  // namespace

// One picture box: the picture scaled to fit, centred, and the frame shape when it marks
// this picture. A press with any button goes to the window.
class Bildfeld : public QWidget {
 public:
  Bildfeld(std::function<void(int)> gedrueckt, QWidget* parent)
      : QWidget(parent), gedrueckt_(std::move(gedrueckt)) {}

  void zeigen(const platform::Image& bild, bool markiert) {
    if (!(bild == bild_)) {
      bild_ = bild;
      const QImage qt = platform::toQImage(bild_);
      skaliert_ = qt.isNull() ? QPixmap()
                              : QPixmap::fromImage(qt.scaled(size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
      update();
    }
    if (markiert != markiert_) {
      markiert_ = markiert;
      update();
    }
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 40));
    if (!skaliert_.isNull())
      p.drawPixmap((width() - skaliert_.width()) / 2, (height() - skaliert_.height()) / 2,
                   skaliert_);
    if (markiert_) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 3));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (const int taste = mausTaste(event->button()); taste != 0) gedrueckt_(taste);
  }

 private:
  std::function<void(int)> gedrueckt_;
  platform::Image bild_;
  QPixmap skaliert_;
  bool markiert_ = false;
};

BackgroundWindowView::BackgroundWindowView(BackgroundWindow& window, QWidget* parent)
    : FormView(window, parent), window_(window) {
  setFixedSize(ui::px(kBreite), ui::px(kHoehe));
  for (int k = 0; k < BackgroundWindowControls::kBilder; ++k)
    image1_[static_cast<std::size_t>(k)] =
        platziert(new Bildfeld([this, k](int taste) { window_.Image1_MouseDown(k, taste); }, this),
                  bildPlatz(k));

  const char* befehle[] = {"Start", "Stop"};
  for (int i = 0; i < 2; ++i) {
    auto* b =
        platziert(new QPushButton(befehle[i], this),
                  tw(kRand + i * (kKnopfBreite + kRand), kKnopfOben, kKnopfBreite, kKnopfHoehe));
    connect(b, &QPushButton::clicked, this, [this, i] { window_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(i)] = b;
  }

  frame1_ = new QGroupBox(this);
  frame1_->resize(ui::px(kWahlBreite), ui::px(kWahlHoehe));
  frame1_->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    auto* b = platziert(new QPushButton(frame1_), tw(120, 300 + 390 * i, kWahlBreite - 240, 330));
    connect(b, &QPushButton::clicked, this, [this, i] { window_.Command2_Click(i); });
    command2_[static_cast<std::size_t>(i)] = b;
  }
  anzeigen();
}

void BackgroundWindowView::anzeigen() {
  const BackgroundWindowControls& c = window_.c;
  titelZeigen(c.Caption);
  for (std::size_t k = 0; k < image1_.size(); ++k)
    image1_[k]->zeigen(c.Image1[k], c.Shape1 == static_cast<int>(k));
  frame1_->move(bildPlatz(c.Frame1Bei).topLeft());
  zeigen(frame1_, c.Frame1);
  frame1_->raise();
  for (std::size_t i = 0; i < 2; ++i) {
    zeigen(command2_[i], c.Command2[i]);
    zeigen(command1_[i], c.Command1[i]);
  }
}

}  // namespace tolvani::zone_editor
