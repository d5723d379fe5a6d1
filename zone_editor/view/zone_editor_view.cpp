/*
 * The Qt view of the zone editor: it builds the two bottom panels and the action frame as child
 * widgets that pass their clicks and typing to ZoneEditor, and it paints the square from the
 * editor's controls state. The editor keeps positions in window units of 0..kUnits on each axis.
 * px and py scale them to pixels, and units() scales them back. Presses and moves are tested
 * against the arrows first, so an arrow takes them before the form handlers do. display() copies
 * the controls' geometry, visibility and values into the widgets, and converts the background
 * picture again only when it has changed.
 */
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

using ui::placed;
using ui::tw;
using C = ZoneEditorControls;
namespace L = zone_editor_layout;

// Full scale of a window-unit axis: 0 is the left or top edge of the client area and kUnits is the
// right or bottom edge, whatever the pixel size.
constexpr double kUnits = 65535.0;

// The caption strip that a docked panel shows (1000 window units of 11520 twips), and its font.
constexpr int kPanelStrip = 176;
constexpr int kPanelFont = 150;

// A panel at the bottom edge. Docked, only its caption strip shows, so the caption is drawn
// small enough to fit it. A move over its own area, not over a control in it, reaches the
// form; presses and moves stay with it.
class PanelFrame : public QWidget {
 public:
  // Mouse tracking delivers moves with no button held, which the slide-out needs.
  // WA_NoMousePropagation keeps presses and moves on the panel from reaching the form underneath.
  PanelFrame(const QString& caption, std::function<void()> moved, QWidget* parent)
      : QWidget(parent), caption_(caption), moved_(std::move(moved)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    // childAt is null only over the frame's own area, so a move over one of its buttons does not
    // start the slide.
    if (childAt(event->position().toPoint()) == nullptr) moved_();
  }
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    // The rectangle is shrunk by one pixel so that the right and bottom border lines fall inside
    // the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont captionFont = font();
    captionFont.setPixelSize(ui::px(kPanelFont));
    p.setFont(captionFont);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The caption is centred in the strip height only, so it stays in the visible strip whether
    // the panel is docked or slid out.
    p.drawText(QRect(ui::px(60), 0, width(), ui::px(kPanelStrip)), Qt::AlignLeft | Qt::AlignVCenter,
               caption_);
  }

 private:
  QString caption_;
  std::function<void()> moved_;
};

// The bytes go low to high as red, green and blue; for example 0x00FF00 gives QColor(0, 255, 0).
QColor colour(std::int32_t value) {
  // The platform's colour numbers hold red in the low byte.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ZoneEditorView::ZoneEditorView(ZoneEditor& editor, QWidget* parent)
    : FormView(editor, parent), editor_(editor) {
  // px and py divide by width() and height(), so a fixed size keeps the unit-to-pixel mapping
  // constant.
  setFixedSize(ui::px(editor.stick().clientWidth), ui::px(C::kClientHeight));
  setMouseTracking(true);
  // The widgets must exist before display() positions and fills them.
  buildPanels();
  buildAction();
  display();
}

void ZoneEditorView::buildPanels() {
  shiftPanel_ = new PanelFrame("Umschalten", [this] { editor_.ShiftPanel_MouseMove(); }, this);
  const char* layers[] = {"Standart", "Umschalt 1", "Umschalt 2"};
  for (int i = 0; i < 3; ++i) {
    auto* o = placed(new QRadioButton(layers[i], shiftPanel_),
                     tw(L::kUschalt[static_cast<std::size_t>(i)]));
    // i is captured by value, so each button reports its own layer.
    connect(o, &QRadioButton::clicked, this, [this, i] { editor_.selectUschalt(i); });
    uschalt_[static_cast<std::size_t>(i)] = o;
  }

  buttonPanel_ = new PanelFrame("Schaltfläche", [this] { editor_.ButtonPanel_MouseMove(); }, this);
  // From the top: "Hintergrund", "Test", "End".
  for (int n = 0; n < 3; ++n) {
    auto* b =
        placed(new QPushButton(buttonPanel_), tw(L::kCommand1[static_cast<std::size_t>(n)]));
    connect(b, &QPushButton::clicked, this, [this, n] { editor_.Command1_Click(n); });
    command1_[static_cast<std::size_t>(n)] = b;
  }
}

void ZoneEditorView::buildAction() {
  action_ = new QGroupBox("Aktion", this);
  action_->resize(ui::px(C::kActionWidth), ui::px(C::kActionHeight));
  action_->setAutoFillBackground(true);
  // Presses and moves on the frame never reach the square.
  action_->setAttribute(Qt::WA_NoMousePropagation);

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
      std::make_unique<ui::ActionPanelView>(action_, editor_.c.Option1.size(), L::kAction, handlers,
                                            ui::BoxInput::Digits, text(editor_.stick().keyTip));
  // The filter routes clicks and double clicks on the key box through eventFilter below.
  panel_->txtTaste->installEventFilter(this);
  focusTarget(&editor_.c.txtTaste, panel_->txtTaste);
  onFocusLoss(panel_->txtTaste, [this] { editor_.txtTaste_LostFocus(); });

  // Empty and blocked field.
  const char* legends[] = {
      "Ein Leerfeld hat keine spezielle Funktion. Wenn die X und, oder Y Achse angesprochen "
      "werden, nimmt das Feld die Eigenschaft des Mittelfeldes an",
      "Ein Sperrfeld löst keine Aktion aus!"};
  for (int i = 0; i < 2; ++i) {
    // 3 + i puts the empty-field text in Frame1[3] and the blocked-field text in Frame1[4].
    auto* label =
        placed(new QLabel(legends[i], panel_->Frame1[static_cast<std::size_t>(3 + i)]),
               tw(L::kLegend));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  // Absolute position.
  QWidget* f = panel_->Frame1[5];
  const char* positions[] = {"Im Feld zentrieren", "Im Feld binden", editor_.stick().egoshooter};
  for (int m = 0; m < 3; ++m) {
    const auto mm = static_cast<std::size_t>(m);
    auto* o = placed(new QRadioButton(positions[m], f), tw(L::kOption3[mm]));
    connect(o, &QRadioButton::clicked, this, [this, m] { editor_.selectOption3(m); });
    option3_[mm] = o;
  }
  for (int i = 0; i < 2; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    text1_[ii] = placed(new QLineEdit(f), tw(L::kText1[ii]));
    // The field is read-only; it only shows values that display() copies in from c.Text1.
    text1_[ii]->setReadOnly(true);
    hScroll1_[ii] = placed(new QScrollBar(Qt::Horizontal, f), tw(L::kHScroll1[ii]));
    connect(hScroll1_[ii], &QScrollBar::valueChanged, this, [this, i](int v) { editor_.setHScroll1(i, v); });
  }
}

void ZoneEditorView::display() {
  const C& c = editor_.c;
  showTitle(c.Caption);
  // Converting happens only when the editor holds a different picture, not on every display.
  if (!(c.Picture == picture_)) {
    picture_ = c.Picture;
    qtPicture_ = platform::toQImage(picture_);
  }

  // The left edge is a fixed layout offset, while top and height are in window units. The height
  // is kept at least 1 pixel.
  const auto panel = [this](QWidget* w, int left, const Panel& l) {
    w->setGeometry(ui::px(left), static_cast<int>(py(l.top)), ui::px(L::kPanelWidth),
                   std::max(1, static_cast<int>(py(l.height))));
    w->setEnabled(l.enabled);
  };
  panel(shiftPanel_, L::kShiftPanelLeft, c.ShiftPanel);
  panel(buttonPanel_, L::kButtonPanelLeft, c.ButtonPanel);
  show(uschalt_, c.Uschalt);
  for (std::size_t n = 0; n < 3; ++n) show(command1_[n], c.Command1[n]);

  // This is computed before setVisible, so it is true only on the display that turns the frame
  // from hidden to shown. The frame is scrolled into view once, not on every refresh.
  const bool opens = c.fraAktion.visible && !action_->isVisibleTo(this);
  action_->move(static_cast<int>(px(c.fraAktion.left)), static_cast<int>(py(c.fraAktion.top)));
  action_->setVisible(c.fraAktion.visible);
  // Raising keeps the frame above the panels and the square's other widgets.
  action_->raise();
  if (opens) scrollTo(action_);
  panel_->display(c.Option1, c.Frame1, c);
  for (std::size_t i = 0; i < 2; ++i) {
    show(hScroll1_[i], c.HScroll1[i]);
    show(text1_[i], c.Text1[i]);
  }
  show(option3_, c.Option3);
  update();
}

// Example: with width 400, x = 32767.5 gives 200 pixels.
double ZoneEditorView::px(double x) const { return x * width() / kUnits; }
double ZoneEditorView::py(double y) const { return y * height() / kUnits; }

// This is the inverse of px/py. Example: (200, 0) in a 400-pixel-wide view gives (32767.5, 0).
QPointF ZoneEditorView::units(const QPointF& point) const {
  return {point.x() * kUnits / width(), point.y() * kUnits / height()};
}

// The arrow's top-left corner scales with the window, but its side is a fixed pixel size.
QRectF ZoneEditorView::arrowRect(const ArrowElement& arrow) const {
  const double side = ui::px(C::kArrowSize);
  return {px(arrow.left), py(arrow.top), side, side};
}

// Directions are searched 0..3, then their elements; the first visible arrow hit wins.
std::pair<int, int> ZoneEditorView::arrowAt(const QPointF& point) const {
  for (int d = 0; d < 4; ++d) {
    const auto& arrows = editor_.c.arrows(d);
    for (std::size_t i = 0; i < arrows.size(); ++i)
      if (arrows[i].visible && arrowRect(arrows[i]).contains(point)) return {d, static_cast<int>(i)};
  }
  return {-1, -1};
}

void ZoneEditorView::paintEvent(QPaintEvent* /*event*/) {
  const C& c = editor_.c;
  QPainter p(this);
  // White shows wherever the unscaled picture is smaller than the client area.
  p.fillRect(rect(), Qt::white);
  // The picture unscaled from the top left corner.
  if (!qtPicture_.isNull()) p.drawImage(QPointF(0, 0), qtPicture_);
  p.setRenderHint(QPainter::Antialiasing);

  p.setBrush(Qt::NoBrush);
  // Painting order sets stacking: picture, symbols, lines, arrows, the two highlights, then the
  // dot on top.
  for (const Symbol& s : c.Drawing) {
    p.setPen(QPen(colour(s.colour), 2));
    std::visit(
        [&](const auto& figure) {
          using F = std::decay_t<decltype(figure)>;
          if constexpr (std::is_same_v<F, Circle>) {
            // A circle in the x scale, as the square's drawing has it.
            const double r = px(figure.radius);
            p.drawEllipse(QPointF(px(figure.x), py(figure.y)), r, r);
          } else {
            const Box& k = figure.box;
            const QPointF a(px(k.x0), py(k.y0));
            const QPointF b(px(k.x1), py(k.y1));
            if constexpr (std::is_same_v<F, Square>) {
              p.drawRect(QRectF(a, b));
            } else {
              p.drawLine(a, b);
              p.drawLine(QPointF(a.x(), b.y()), QPointF(b.x(), a.y()));
            }
          }
        },
        s.figure);
  }

  for (int d = 0; d < 4; ++d)
    for (const LineElement& l : c.lines(d)) {
      if (!l.visible) continue;
      p.setPen(QPen(colour(l.BorderColor), 2));
      p.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
    }

  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(40, 40, 40));
  for (int d = 0; d < 4; ++d)
    for (const ArrowElement& arrow : c.arrows(d)) {
      if (!arrow.visible) continue;
      const QRectF r = arrowRect(arrow);
      // Each arrow points away from the centre.
      QPolygonF tip;
      // default draws the downward tip, which serves Unten and any other direction value.
      switch (d) {
        case Links:
          tip << QPointF(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
          break;
        case Rechts:
          tip << QPointF(r.right(), r.center().y()) << r.topLeft() << r.bottomLeft();
          break;
        case Oben:
          tip << QPointF(r.center().x(), r.top()) << r.bottomLeft() << r.bottomRight();
          break;
        default:
          tip << QPointF(r.center().x(), r.bottom()) << r.topLeft() << r.topRight();
          break;
      }
      p.drawPolygon(tip);
    }

  // Both corners are scaled separately, so the width and height follow the x and y scales.
  const auto rect = [&](const RectShape& r) {
    return QRectF(QPointF(px(r.left), py(r.top)), QPointF(px(r.left + r.width), py(r.top + r.height)));
  };
  if (c.RechteckB.visible) {
    p.setPen(QPen(QColor(0, 0, 200), 2, Qt::DashLine));
    p.setBrush(QColor(0, 0, 255, 40));
    p.drawRect(rect(c.RechteckB));
  }
  if (c.RechteckC.visible) {
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect(c.RechteckC));
  }

  // Punkt gives the dot's top-left corner; its diameter is a fixed pixel size.
  const double point = ui::px(C::kPointSize);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::red);
  p.drawEllipse(QRectF(px(c.Punkt.left), py(c.Punkt.top), point, point));
}

void ZoneEditorView::mousePressEvent(QMouseEvent* event) {
  // mouseButton gives 0 for buttons the editor does not handle, and those presses are dropped.
  const int button = mouseButton(event->button());
  if (button == 0) return;
  const QPointF point = event->position();
  // An arrow press passes only the direction; which element of that direction was hit is not used.
  if (const auto [d, i] = arrowAt(point); d >= 0) {
    editor_.Pfeil_MouseDown(d, button);
    return;
  }
  const QPointF e = units(point);
  editor_.Form_MouseDown(button, e.x(), e.y());
}

void ZoneEditorView::mouseMoveEvent(QMouseEvent* event) {
  // An arrow keeps the pointer to itself, as a panel and the frame do.
  if (arrowAt(event->position()).first >= 0) return;
  const QPointF e = units(event->position());
  editor_.Form_MouseMove(e.x(), e.y());
}

bool ZoneEditorView::event(QEvent* event) {
  // A tip shows only over the first arrow element of a direction, and only when the stick has tip
  // text; elsewhere any tip is hidden. Returning true stops FormView's own tooltip handling.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const auto [d, i] = arrowAt(help->pos());
    const std::string tip = editor_.stick().arrowTip;
    if (d >= 0 && i == 0 && !tip.empty())
      QToolTip::showText(help->globalPos(), text(tip), this);
    else
      QToolTip::hideText();
    return true;
  }
  return FormView::event(event);
}

bool ZoneEditorView::eventFilter(QObject* watched, QEvent* event) {
  // Only left-button presses and double clicks on the key box are reported. Every event still goes
  // on to FormView::eventFilter, so the box handles it as usual.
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
