#include "zone_editor/view/zone_editor_view.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <functional>
#include <variant>

#include "platform/linux/qt_image.h"
#include "ui/view/twips.h"
#include "zone_editor/view/qt_mouse_buttons.h"
#include "zone_editor/view/zone_editor_layout.h"

namespace tolvani::zone_editor {

namespace {

using ui::platziert;
using ui::tw;
using C = ZoneEditorControls;
namespace L = zone_editor_layout;

constexpr double kEinheiten = 65535.0;

// The caption strip that a docked panel shows (1000 window units of 11520 twips), and its font.
constexpr int kLeistenStreifen = 176;
constexpr int kLeistenSchrift = 150;

// A panel at the bottom edge. Docked, only its caption strip shows, so the caption is drawn
// small enough to fit it. A move over its own area, not over a control in it, reaches the
// form; presses and moves stay with it.
class LeistenRahmen : public QWidget {
 public:
  LeistenRahmen(const QString& caption, std::function<void()> bewegt, QWidget* parent)
      : QWidget(parent), caption_(caption), bewegt_(std::move(bewegt)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    if (childAt(event->position().toPoint()) == nullptr) bewegt_();
  }
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont schrift = font();
    schrift.setPixelSize(ui::px(kLeistenSchrift));
    p.setFont(schrift);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(ui::px(60), 0, width(), ui::px(kLeistenStreifen)), Qt::AlignLeft | Qt::AlignVCenter,
               caption_);
  }

 private:
  QString caption_;
  std::function<void()> bewegt_;
};

QColor farbe(std::int32_t wert) {
  // The platform's colour numbers hold red in the low byte.
  return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ZoneEditorView::ZoneEditorView(ZoneEditor& editor, QWidget* parent)
    : FormView(editor, parent), editor_(editor) {
  setFixedSize(ui::px(editor.stick().clientBreite), ui::px(C::kClientHoehe));
  setMouseTracking(true);
  leistenBauen();
  aktionBauen();
  anzeigen();
}

void ZoneEditorView::leistenBauen() {
  umschalten_ = new LeistenRahmen("Umschalten", [this] { editor_.Umschalten_MouseMove(); }, this);
  const char* ebenen[] = {"Standart", "Umschalt 1", "Umschalt 2"};
  for (int i = 0; i < 3; ++i) {
    auto* o = platziert(new QRadioButton(ebenen[i], umschalten_),
                        tw(L::kUschalt[static_cast<std::size_t>(i)]));
    connect(o, &QRadioButton::clicked, this, [this, i] { editor_.selectUschalt(i); });
    uschalt_[static_cast<std::size_t>(i)] = o;
  }

  schaltflaeche_ = new LeistenRahmen("Schaltfläche", [this] { editor_.Schaltflaeche_MouseMove(); }, this);
  // From the top: "Hintergrund", "Test", "End".
  for (int n = 0; n < 3; ++n) {
    auto* b =
        platziert(new QPushButton(schaltflaeche_), tw(L::kCommand1[static_cast<std::size_t>(n)]));
    connect(b, &QPushButton::clicked, this, [this, n] { editor_.Command1_Click(n); });
    command1_[static_cast<std::size_t>(n)] = b;
  }
}

void ZoneEditorView::aktionBauen() {
  aktion_ = new QGroupBox("Aktion", this);
  aktion_->resize(ui::px(C::kAktionBreite), ui::px(C::kAktionHoehe));
  aktion_->setAutoFillBackground(true);
  // Presses and moves on the frame never reach the square.
  aktion_->setAttribute(Qt::WA_NoMousePropagation);

  const ui::ActionPanelHandlers handlers{
      .Option1 = [this](int k) { editor_.selectOption1(k); },
      .Option2 = [this](int d) { editor_.selectOption2(d); },
      .optMaus = [this](int m) { editor_.selectOptMaus(m); },
      .optEig = [this](int e) { editor_.selectOptEig(e); },
      .Check1 = [this](int value) { editor_.setCheck1(value); },
      .txtSchritt = [this](int i, const std::string& t) { editor_.typeTxtSchritt(i, t); },
      .txtZeit = [this](int i, const std::string& t) { editor_.typeTxtZeit(i, t); },
      .txtScrollPlus = [this](const std::string& t) { editor_.typeTxtScrollPlus(t); },
      .txtScrollMinus = [this](const std::string& t) { editor_.typeTxtScrollMinus(t); },
      .txtTasteKeyDown = [this](std::uint16_t vk) { editor_.txtTaste_KeyDown(vk); },
      .txtTasteKeyUp = {},
  };
  panel_ =
      std::make_unique<ui::ActionPanelView>(aktion_, editor_.c.Option1.size(), L::kAktion, handlers,
                                            ui::BoxInput::Digits, text(editor_.stick().tastenTipp));
  panel_->txtTaste->installEventFilter(this);
  fokusZiel(&editor_.c.txtTaste, panel_->txtTaste);
  beiFokusVerlust(panel_->txtTaste, [this] { editor_.txtTaste_LostFocus(); });

  // Empty and blocked field.
  const char* erklaerungen[] = {
      "Ein Leerfeld hat keine spezielle Funktion. Wenn die X und, oder Y Achse angesprochen "
      "werden, nimmt das Feld die Eigenschaft des Mittelfeldes an",
      "Ein Sperrfeld löst keine Aktion aus!"};
  for (int i = 0; i < 2; ++i) {
    auto* label =
        platziert(new QLabel(erklaerungen[i], panel_->Frame1[static_cast<std::size_t>(3 + i)]),
                  tw(L::kErklaerung));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  // Absolute position.
  QWidget* f = panel_->Frame1[5];
  const char* positionen[] = {"Im Feld zentrieren", "Im Feld binden", editor_.stick().egoshooter};
  for (int m = 0; m < 3; ++m) {
    const auto mm = static_cast<std::size_t>(m);
    auto* o = platziert(new QRadioButton(positionen[m], f), tw(L::kOption3[mm]));
    connect(o, &QRadioButton::clicked, this, [this, m] { editor_.selectOption3(m); });
    option3_[mm] = o;
  }
  for (int i = 0; i < 2; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    text1_[ii] = platziert(new QLineEdit(f), tw(L::kText1[ii]));
    text1_[ii]->setReadOnly(true);
    hScroll1_[ii] = platziert(new QScrollBar(Qt::Horizontal, f), tw(L::kHScroll1[ii]));
    connect(hScroll1_[ii], &QScrollBar::valueChanged, this, [this, i](int v) { editor_.setHScroll1(i, v); });
  }
}

void ZoneEditorView::anzeigen() {
  const C& c = editor_.c;
  titelZeigen(c.Caption);
  if (!(c.Picture == bild_)) {
    bild_ = c.Picture;
    qtBild_ = platform::toQImage(bild_);
  }

  const auto leiste = [this](QWidget* w, int links, const Leiste& l) {
    w->setGeometry(ui::px(links), static_cast<int>(py(l.top)), ui::px(L::kLeistenBreite),
                   std::max(1, static_cast<int>(py(l.height))));
    w->setEnabled(l.enabled);
  };
  leiste(umschalten_, L::kUmschaltenLinks, c.Umschalten);
  leiste(schaltflaeche_, L::kSchaltflaecheLinks, c.Schaltflaeche);
  zeigen(uschalt_, c.Uschalt);
  for (std::size_t n = 0; n < 3; ++n) zeigen(command1_[n], c.Command1[n]);

  const bool opens = c.fraAktion.visible && !aktion_->isVisibleTo(this);
  aktion_->move(static_cast<int>(px(c.fraAktion.left)), static_cast<int>(py(c.fraAktion.top)));
  aktion_->setVisible(c.fraAktion.visible);
  aktion_->raise();
  if (opens) scrollTo(aktion_);
  panel_->anzeigen(c.Option1, c.Frame1, c);
  for (std::size_t i = 0; i < 2; ++i) {
    zeigen(hScroll1_[i], c.HScroll1[i]);
    zeigen(text1_[i], c.Text1[i]);
  }
  zeigen(option3_, c.Option3);
  update();
}

double ZoneEditorView::px(double x) const { return x * width() / kEinheiten; }
double ZoneEditorView::py(double y) const { return y * height() / kEinheiten; }

QPointF ZoneEditorView::einheiten(const QPointF& punkt) const {
  return {punkt.x() * kEinheiten / width(), punkt.y() * kEinheiten / height()};
}

QRectF ZoneEditorView::pfeilRechteck(const PfeilElement& pfeil) const {
  const double seite = ui::px(C::kPfeilGroesse);
  return {px(pfeil.left), py(pfeil.top), seite, seite};
}

std::pair<int, int> ZoneEditorView::pfeilBei(const QPointF& punkt) const {
  for (int d = 0; d < 4; ++d) {
    const auto& pfeile = editor_.c.pfeile(d);
    for (std::size_t i = 0; i < pfeile.size(); ++i)
      if (pfeile[i].visible && pfeilRechteck(pfeile[i]).contains(punkt)) return {d, static_cast<int>(i)};
  }
  return {-1, -1};
}

void ZoneEditorView::paintEvent(QPaintEvent* /*event*/) {
  const C& c = editor_.c;
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // The picture unscaled from the top left corner.
  if (!qtBild_.isNull()) p.drawImage(QPointF(0, 0), qtBild_);
  p.setRenderHint(QPainter::Antialiasing);

  p.setBrush(Qt::NoBrush);
  for (const Symbol& s : c.Zeichnung) {
    p.setPen(QPen(farbe(s.farbe), 2));
    std::visit(
        [&](const auto& figur) {
          using F = std::decay_t<decltype(figur)>;
          if constexpr (std::is_same_v<F, Kreis>) {
            // A circle in the x scale, as the square's drawing has it.
            const double r = px(figur.radius);
            p.drawEllipse(QPointF(px(figur.x), py(figur.y)), r, r);
          } else {
            const Kasten& k = figur.kasten;
            const QPointF a(px(k.x0), py(k.y0));
            const QPointF b(px(k.x1), py(k.y1));
            if constexpr (std::is_same_v<F, Viereck>) {
              p.drawRect(QRectF(a, b));
            } else {
              p.drawLine(a, b);
              p.drawLine(QPointF(a.x(), b.y()), QPointF(b.x(), a.y()));
            }
          }
        },
        s.figur);
  }

  for (int d = 0; d < 4; ++d)
    for (const LinienElement& l : c.linien(d)) {
      if (!l.visible) continue;
      p.setPen(QPen(farbe(l.BorderColor), 2));
      p.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
    }

  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(40, 40, 40));
  for (int d = 0; d < 4; ++d)
    for (const PfeilElement& pfeil : c.pfeile(d)) {
      if (!pfeil.visible) continue;
      const QRectF r = pfeilRechteck(pfeil);
      // Each arrow points away from the centre.
      QPolygonF spitze;
      switch (d) {
        case Links:
          spitze << QPointF(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
          break;
        case Rechts:
          spitze << QPointF(r.right(), r.center().y()) << r.topLeft() << r.bottomLeft();
          break;
        case Oben:
          spitze << QPointF(r.center().x(), r.top()) << r.bottomLeft() << r.bottomRight();
          break;
        default:
          spitze << QPointF(r.center().x(), r.bottom()) << r.topLeft() << r.topRight();
          break;
      }
      p.drawPolygon(spitze);
    }

  const auto rechteck = [&](const Rechteckform& r) {
    return QRectF(QPointF(px(r.left), py(r.top)), QPointF(px(r.left + r.width), py(r.top + r.height)));
  };
  if (c.RechteckB.visible) {
    p.setPen(QPen(QColor(0, 0, 200), 2, Qt::DashLine));
    p.setBrush(QColor(0, 0, 255, 40));
    p.drawRect(rechteck(c.RechteckB));
  }
  if (c.RechteckC.visible) {
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rechteck(c.RechteckC));
  }

  const double punkt = ui::px(C::kPunktGroesse);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::red);
  p.drawEllipse(QRectF(px(c.Punkt.left), py(c.Punkt.top), punkt, punkt));
}

void ZoneEditorView::mousePressEvent(QMouseEvent* event) {
  const int button = mausTaste(event->button());
  if (button == 0) return;
  const QPointF punkt = event->position();
  if (const auto [d, i] = pfeilBei(punkt); d >= 0) {
    editor_.Pfeil_MouseDown(d, button);
    return;
  }
  const QPointF e = einheiten(punkt);
  editor_.Form_MouseDown(button, e.x(), e.y());
}

void ZoneEditorView::mouseMoveEvent(QMouseEvent* event) {
  // An arrow keeps the pointer to itself, as a panel and the frame do.
  if (pfeilBei(event->position()).first >= 0) return;
  const QPointF e = einheiten(event->position());
  editor_.Form_MouseMove(e.x(), e.y());
}

bool ZoneEditorView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* hilfe = static_cast<QHelpEvent*>(event);
    const auto [d, i] = pfeilBei(hilfe->pos());
    const std::string tipp = editor_.stick().pfeilTipp;
    if (d >= 0 && i == 0 && !tipp.empty())
      QToolTip::showText(hilfe->globalPos(), text(tipp), this);
    else
      QToolTip::hideText();
    return true;
  }
  return FormView::event(event);
}

bool ZoneEditorView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_->txtTaste) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) editor_.txtTaste_Click();
        break;
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) editor_.txtTaste_DblClick();
        break;
      default:
        break;
    }
  }
  return FormView::eventFilter(watched, event);
}

}  // namespace tolvani::zone_editor
