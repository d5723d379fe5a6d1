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

#include "ui/view/key_capture.h"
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

namespace {

constexpr int kBreite = 8760;
constexpr int kHoehe = 8220;
constexpr int kBalkenOben = 1140;
// The action frame, and the property panels inside it, all in one place.
constexpr int kAktionLinks = 3180;
constexpr int kAktionOben = 840;
constexpr int kAktionBreite = kBreite - kAktionLinks - 120;
constexpr int kAktionHoehe = 4800;
constexpr int kPanelOben = 1530;
// The column of the field list and its commands, right of the bar.
constexpr int kListeLinks = 960;
constexpr int kListeBreite = 2100;

template <std::size_t N>
std::array<QRadioButton*, N> optionen(QWidget* parent, const std::array<const char*, N>& texte, int links,
                                      int oben, int breite, const std::function<void(int)>& click) {
  std::array<QRadioButton*, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = platziert(new QRadioButton(texte[i], parent), tw(links, oben + static_cast<int>(i) * 285, breite, 255));
    QObject::connect(out[i], &QRadioButton::clicked, out[i], [click, i] { click(static_cast<int>(i)); });
  }
  return out;
}

}  // namespace

ThrottleDialogView::ThrottleDialogView(ThrottleDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  titelZeigen("Schubregler konfigurieren");
  setFixedSize(px(kBreite), px(kHoehe));
  auto& c = dlg_.c;

  check2_ = platziert(new QCheckBox("Deaktiviert beim loslassen das nochmalige auslösen der Aktionen !", this),
                      tw(120, 120, kBreite - 240, 255));
  connect(check2_, &QCheckBox::clicked, this, [this](bool an) { dlg_.Check2Setzen(an ? 1 : 0); });
  // Option3(0): the one throttle the dialog configures.
  auto* option3 = platziert(new QRadioButton("Schubregler 1", this), tw(120, 420, 1800, 255));
  option3->setChecked(true);

  label1_ = platziert(new QLabel(this), tw(120, 840, 810, 255));
  picture1_ = platziert(new SchubBalken(this), tw(120, kBalkenOben, 600, Controls::kBalkenHoehe));

  platziert(new QLabel("Bitte ein Feld in der Liste auswählen", this), tw(kListeLinks, 690, kListeBreite, 435))
      ->setWordWrap(true);
  list1_ = platziert(new QListWidget(this), tw(kListeLinks, kBalkenOben, kListeBreite, 4500));
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { dlg_.List1Waehlen(row); });
  const char* linienBefehle[] = {"Neue Linie", "Linie löschen"};
  for (int i = 0; i < 2; ++i) {
    auto* b = platziert(new QPushButton(linienBefehle[i], this), tw(kListeLinks, 5760 + 465 * i, kListeBreite, 375));
    connect(b, &QPushButton::clicked, this, [this, i] { dlg_.Command1_Click(i); });
  }
  auto* uebernehmen = platziert(new QPushButton("Aktion übernehmen", this), tw(kListeLinks, 6780, kListeBreite, 375));
  connect(uebernehmen, &QPushButton::clicked, this, [this] { dlg_.Command2_Click(); });

  auto* fraAktion = platziert(new QGroupBox("Aktion", this), tw(kAktionLinks, kAktionOben, kAktionBreite, kAktionHoehe));
  option1_ = optionen<4>(fraAktion, {"Mausbewegung", "Maustaste drücken", "Tastatur drücken", "Leerfeld"}, 180,
                         300, 2640, [this](int k) { dlg_.Option1Waehlen(k); });
  for (std::size_t k = 0; k < 4; ++k)
    frame1_[k] = platziert(new QGroupBox(fraAktion), tw(120, kPanelOben, kAktionBreite - 240, kAktionHoehe - kPanelOben - 120));

  // Panel 0, Mausbewegung.
  option2_ = optionen<4>(frame1_[0], {"Links", "Rechts", "Oben", "Unten"}, 180, 360, 1200,
                         [this](int i) { dlg_.Option2Waehlen(i); });
  platziert(new QLabel("Geschwindigkeit", frame1_[0]), tw(1560, 390, 1500, 255));
  txtSchritt_[0] = wertBox(frame1_[0], c.txtSchritt[0], [this] { dlg_.txtSchritt_LostFocus(0); },
                           tw(3120, 360, 900, 315));
  platziert(new QLabel("Schrittlänge", frame1_[0]), tw(1560, 810, 1500, 255));
  txtSchritt_[1] = wertBox(frame1_[0], c.txtSchritt[1], [this] { dlg_.txtSchritt_LostFocus(1); },
                           tw(3120, 780, 900, 315));

  // Panel 1, Maustaste drücken: a wheel step beside each wheel option.
  optMaus_ = optionen<5>(frame1_[1],
                         {"Linke Maustaste", "Rechte Maustaste", "Maustaste Mitte", "Scrollrad Plus", "Scrollrad Minus"},
                         180, 360, 2160, [this](int i) { dlg_.optMausWaehlen(i); });
  platziert(new QLabel("Scrollsprung", frame1_[1]), tw(2400, 360 + 3 * 285, 1200, 255));
  txtScrollPlus_ = wertBox(frame1_[1], c.txtScrollPlus, [this] { dlg_.txtScrollPlus_LostFocus(); },
                           tw(3600, 330 + 3 * 285, 720, 315));
  platziert(new QLabel("Scrollsprung", frame1_[1]), tw(2400, 360 + 4 * 285 + 120, 1200, 255));
  txtScrollMinus_ = wertBox(frame1_[1], c.txtScrollMinus, [this] { dlg_.txtScrollMinus_LostFocus(); },
                            tw(3600, 330 + 4 * 285 + 120, 720, 315));

  // Panel 2, Tastatur drücken.
  optEig_ = optionen<2>(frame1_[2], {"Real", "Taste bei Tastendruck drücken und loslassen"}, 180, 360,
                        kAktionBreite - 600, [this](int i) { dlg_.optEigWaehlen(i); });
  txtTaste_ = platziert(new QLineEdit(frame1_[2]), tw(180, 1020, 2400, 345));
  txtTaste_->setToolTip("Mit DoppelKlick die Tabtaste bestätigen");
  auto* capture = new KeyCapture(txtTaste_);
  connect(capture, &KeyCapture::released, this, [this](std::uint16_t vk) { dlg_.txtTaste_KeyUp(vk); });
  fokusZiel(&c.txtTaste, txtTaste_);
  const int zeitOben[] = {1560, 2580};
  for (std::size_t i = 0; i < 2; ++i) {
    platziert(new QLabel("Zeit:", frame1_[2]), tw(180, zeitOben[i] + 30, 600, 255));
    txtZeit_[i] = wertBox(frame1_[2], c.txtZeit[i], [this, i] { dlg_.txtZeit_LostFocus(static_cast<int>(i)); },
                          tw(780, zeitOben[i], 900, 315));
    platziert(new QLabel("mSek", frame1_[2]), tw(1800, zeitOben[i] + 30, 600, 255));
  }
  check1_ = platziert(new QCheckBox("Tastendruck wiederholen", frame1_[2]), tw(180, 2100, 3000, 255));
  connect(check1_, &QCheckBox::clicked, this, [this](bool an) { dlg_.Check1Setzen(an ? 1 : 0); });

  // Panel 3, Leerfeld.
  platziert(new QLabel("Ein Leerfeld hat keine spezielle Funktion. ", frame1_[3]),
            tw(180, 420, kAktionBreite - 600, 255));

  auto* speichern = platziert(new QPushButton("Schema speichern", this), tw(kAktionLinks, 7680, 2100, 375));
  auto* abbrechen = platziert(new QPushButton("Abbrechen", this), tw(kBreite - 120 - 2100, 7680, 2100, 375));
  connect(speichern, &QPushButton::clicked, this, [this] { dlg_.Command3_Click(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { dlg_.Command4_Click(); });

  anzeigen();
}

QLineEdit* ThrottleDialogView::wertBox(QWidget* parent, platform::TextBox& control, std::function<void()> lostFocus,
                                       const QRect& r) {
  auto* box = platziert(new QLineEdit(parent), r);
  connect(box, &QLineEdit::textEdited, this,
          [this, &control](const QString& text) { dlg_.eingeben(control, text.toStdString()); });
  beiFokusVerlust(box, std::move(lostFocus));
  fokusZiel(&control, box);
  return box;
}

void ThrottleDialogView::anzeigen() {
  const Controls& c = dlg_.c;
  zeigen(check2_, c.Check2);
  zeigen(label1_, c.Label1);
  picture1_->zeigen(c.Line1, c.Shape1Top);
  zeigen(list1_, c.List1);
  zeigen(option1_, c.Option1);
  for (std::size_t k = 0; k < 4; ++k) zeigen(frame1_[k], c.Frame1[k]);
  zeigen(option2_, c.Option2);
  for (std::size_t i = 0; i < 2; ++i) zeigen(txtSchritt_[i], c.txtSchritt[i]);
  zeigen(optMaus_, c.optMaus);
  zeigen(txtScrollPlus_, c.txtScrollPlus);
  zeigen(txtScrollMinus_, c.txtScrollMinus);
  zeigen(optEig_, c.optEig);
  zeigen(txtTaste_, c.txtTaste);
  for (std::size_t i = 0; i < 2; ++i) zeigen(txtZeit_[i], c.txtZeit[i]);
  zeigen(check1_, c.Check1[0]);
}

}  // namespace tolvani::ui
