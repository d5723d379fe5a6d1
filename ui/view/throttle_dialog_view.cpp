#include "ui/view/throttle_dialog_view.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ui/view/throttle_dialog_layout.h"
#include "ui/view/twips.h"

namespace tolvani::ui {

using Controls = ThrottleDialogControls;

// Picture1: the throttle's travel, top to bottom, with the division lines and the marker.
class SchubBalken : public QFrame {
 public:
  explicit SchubBalken(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

  void zeigen(const std::array<Controls::Linie, Controls::kFelderMax>& linien, double markerOben) {
    if (linien_ == linien && markerOben_ == markerOben) return;
    linien_ = linien;
    markerOben_ = markerOben;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect innen = contentsRect();
    painter.setClipRect(innen);
    auto pixel = [](double twips) { return twips / kTwipsProPixel; };
    painter.setPen(Qt::black);
    for (const auto& linie : linien_) {
      if (!linie.visible) continue;
      const int y = innen.top() + static_cast<int>(pixel(linie.y));
      painter.drawLine(innen.left(), y, innen.right(), y);
    }
    const double d = pixel(Controls::kMarkerHoehe);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::red);
    painter.drawEllipse(QRectF(innen.left() + (innen.width() - d) / 2, innen.top() + pixel(markerOben_), d, d));
  }

 private:
  std::array<Controls::Linie, Controls::kFelderMax> linien_{};
  double markerOben_ = 0;
};

namespace L = throttle_dialog_layout;

ThrottleDialogView::ThrottleDialogView(ThrottleDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  titelZeigen("Schubregler konfigurieren");
  setFixedSize(px(L::kBreite), px(L::kHoehe));
  auto& c = dlg_.c;

  check2_ = platziert(new QCheckBox("Deaktiviert beim loslassen das nochmalige auslösen der Aktionen !", this),
                      tw(120, 120, L::kBreite - 240, 255));
  connect(check2_, &QCheckBox::clicked, this, [this](bool an) { dlg_.setCheck2(an ? 1 : 0); });
  // Option3(0): the one throttle the dialog configures.
  auto* option3 = platziert(new QRadioButton("Schubregler 1", this), tw(120, 420, 1800, 255));
  option3->setChecked(true);

  label1_ = platziert(new QLabel(this), tw(120, 840, 810, 255));
  picture1_ = platziert(new SchubBalken(this), tw(120, L::kBalkenOben, 600, Controls::kBalkenHoehe));

  platziert(new QLabel("Bitte ein Feld in der Liste auswählen", this), tw(L::kListeLinks, 690, L::kListeBreite, 435))
      ->setWordWrap(true);
  list1_ = platziert(new QListWidget(this), tw(L::kList1));
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { dlg_.pickList1(row); });
  const char* linienBefehle[] = {"Neue Linie", "Linie löschen"};
  for (int i = 0; i < 2; ++i) {
    auto* b = platziert(new QPushButton(linienBefehle[i], this), tw(L::kListeLinks, 5760 + 465 * i, L::kListeBreite, 375));
    connect(b, &QPushButton::clicked, this, [this, i] { dlg_.Command1_Click(i); });
  }
  auto* uebernehmen = platziert(new QPushButton("Aktion übernehmen", this), tw(L::kListeLinks, 6780, L::kListeBreite, 375));
  connect(uebernehmen, &QPushButton::clicked, this, [this] { dlg_.Command2_Click(); });

  auto* fraAktion = platziert(new QGroupBox("Aktion", this), tw(L::kFraAktion));
  const ActionPanelHandlers handlers{
      .Option1 = [this](int k) { dlg_.selectOption1(k); },
      .Option2 = [this](int i) { dlg_.selectOption2(i); },
      .optMaus = [this](int i) { dlg_.selectOptMaus(i); },
      .optEig = [this](int i) { dlg_.selectOptEig(i); },
      .Check1 = [this](int value) { dlg_.setCheck1(value); },
      .txtSchritt =
          [this](int i, const std::string& t) {
            dlg_.typeText(dlg_.c.txtSchritt[static_cast<std::size_t>(i)], t);
          },
      .txtZeit =
          [this](int i, const std::string& t) {
            dlg_.typeText(dlg_.c.txtZeit[static_cast<std::size_t>(i)], t);
          },
      .txtScrollPlus = [this](const std::string& t) { dlg_.typeText(dlg_.c.txtScrollPlus, t); },
      .txtScrollMinus = [this](const std::string& t) { dlg_.typeText(dlg_.c.txtScrollMinus, t); },
      .txtTasteKeyDown = {},
      .txtTasteKeyUp = [this](std::uint16_t vk) { dlg_.txtTaste_KeyUp(vk); },
  };
  panel_ = std::make_unique<ActionPanelView>(fraAktion, c.Option1.size(), L::kAktion, handlers,
                                             BoxInput::AnyText,
                                             "Mit DoppelKlick die Tabtaste bestätigen");
  fokusZiel(&c.txtTaste, panel_->txtTaste);
  // A value box that loses the focus checks its number.
  const auto pruefen = [this](QLineEdit* box, const platform::TextBox& control,
                              std::function<void()> lostFocus) {
    beiFokusVerlust(box, std::move(lostFocus));
    fokusZiel(&control, box);
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const int ii = static_cast<int>(i);
    pruefen(panel_->txtSchritt[i], c.txtSchritt[i], [this, ii] { dlg_.txtSchritt_LostFocus(ii); });
    pruefen(panel_->txtZeit[i], c.txtZeit[i], [this, ii] { dlg_.txtZeit_LostFocus(ii); });
  }
  pruefen(panel_->txtScrollPlus, c.txtScrollPlus, [this] { dlg_.txtScrollPlus_LostFocus(); });
  pruefen(panel_->txtScrollMinus, c.txtScrollMinus, [this] { dlg_.txtScrollMinus_LostFocus(); });

  // Panel 3, Leerfeld.
  platziert(new QLabel("Ein Leerfeld hat keine spezielle Funktion. ", panel_->Frame1[3]),
            tw(180, 420, L::kAktionBreite - 600, 255));

  auto* speichern = platziert(new QPushButton("Schema speichern", this), tw(L::kSchemaSpeichern));
  auto* abbrechen = platziert(new QPushButton("Abbrechen", this), tw(L::kAbbrechen));
  connect(speichern, &QPushButton::clicked, this, [this] { dlg_.Command3_Click(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { dlg_.Command4_Click(); });

  anzeigen();
}

void ThrottleDialogView::anzeigen() {
  const Controls& c = dlg_.c;
  zeigen(check2_, c.Check2);
  zeigen(label1_, c.Label1);
  picture1_->zeigen(c.Line1, c.Shape1Top);
  zeigen(list1_, c.List1);
  panel_->anzeigen(c.Option1, c.Frame1, c);
}

}  // namespace tolvani::ui
