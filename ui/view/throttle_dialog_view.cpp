/*
 * Builds the throttle dialog's widgets at the twip places of the layout header, and wires clicks,
 * picks, typed text and lost focus to ThrottleDialog calls. display() copies the dialog's control
 * state in dlg_.c back onto the widgets. The bar is a custom frame that paints the visible
 * division lines and a red round marker from twip positions. The action frame and its kind panels
 * are built by ActionPanelView from the shared panel layout and a set of handlers. The constructor
 * ends with display(), so the widgets start from the dialog's state.
 */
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
class ThrottleBar : public QFrame {
 public:
  // A white window background, filled automatically, so the painted lines and marker stand on
  // white rather than on the parent's colour.
  explicit ThrottleBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

  // The repaint is skipped when both the lines and the marker place equal what is already shown,
  // so display() can call this on every change.
  void show(const std::array<Controls::Line, Controls::kMaxFields>& lines, double markerTop) {
    if (lines_ == lines && markerTop_ == markerTop) return;
    lines_ = lines;
    markerTop_ = markerTop;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    // Clipping to the inside of the border keeps a line or marker placed beyond the bar's travel
    // from painting over the frame.
    painter.setClipRect(inner);
    // Twips become pixels as a double: a line at 1500 twips lies 100 pixels below the inner top. A
    // line's y is cut to an int, while the marker keeps its fractions for antialiased drawing.
    auto pixel = [](double twips) { return twips / kTwipsProPixel; };
    painter.setPen(Qt::black);
    for (const auto& line : lines_) {
      if (!line.visible) continue;
      const int y = inner.top() + static_cast<int>(pixel(line.y));
      painter.drawLine(inner.left(), y, inner.right(), y);
    }
    // The marker is a circle kMarkerHeight twips across, centred across the bar; markerTop_ is the
    // top of that circle, not its centre.
    const double d = pixel(Controls::kMarkerHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::red);
    painter.drawEllipse(QRectF(inner.left() + (inner.width() - d) / 2, inner.top() + pixel(markerTop_), d, d));
  }

 private:
  std::array<Controls::Line, Controls::kMaxFields> lines_{};
  double markerTop_ = 0;
};

namespace L = throttle_dialog_layout;

ThrottleDialogView::ThrottleDialogView(ThrottleDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  showTitle("Schubregler konfigurieren");
  setFixedSize(px(L::kWidth), px(L::kHeight));
  auto& c = dlg_.c;

  check2_ = placed(new QCheckBox("Deaktiviert beim loslassen das nochmalige auslösen der Aktionen !", this),
                   tw(120, 120, L::kWidth - 240, 255));
  // The dialog gets the box's ticked state as 1 or 0.
  connect(check2_, &QCheckBox::clicked, this, [this](bool on) { dlg_.setCheck2(on ? 1 : 0); });
  // Option3(0): the one throttle the dialog configures.
  auto* option3 = placed(new QRadioButton("Schubregler 1", this), tw(120, 420, 1800, 255));
  // Nothing is connected to this option; it only shows which throttle is meant.
  option3->setChecked(true);

  label1_ = placed(new QLabel(this), tw(120, 840, 810, 255));
  picture1_ = placed(new ThrottleBar(this), tw(120, L::kBarTop, 600, Controls::kBarHeight));

  placed(new QLabel("Bitte ein Feld in der Liste auswählen", this), tw(L::kListLeft, 690, L::kListWidth, 435))
      ->setWordWrap(true);
  list1_ = placed(new QListWidget(this), tw(L::kList1));
  // Qt sends -1 for the row when no item is current, and the lambda hands that on to pickList1
  // unchanged.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { dlg_.pickList1(row); });
  const char* lineCommands[] = {"Neue Linie", "Linie löschen"};
  for (int i = 0; i < 2; ++i) {
    // The two line commands stand 465 twips apart below the list, as Command1_Click index 0 "Neue
    // Linie" and 1 "Linie löschen".
    auto* b = placed(new QPushButton(lineCommands[i], this), tw(L::kListLeft, 5760 + 465 * i, L::kListWidth, 375));
    connect(b, &QPushButton::clicked, this, [this, i] { dlg_.Command1_Click(i); });
  }
  auto* apply = placed(new QPushButton("Aktion übernehmen", this), tw(L::kListLeft, 6780, L::kListWidth, 375));
  connect(apply, &QPushButton::clicked, this, [this] { dlg_.Command2_Click(); });

  auto* fraAktion = placed(new QGroupBox("Aktion", this), tw(L::kFraAktion));
  const ActionPanelHandlers handlers{
      .Option1 = [this](int k) { dlg_.selectOption1(k); },
      .Option2 = [this](int i) { dlg_.selectOption2(i); },
      .optMaus = [this](int i) { dlg_.selectOptMaus(i); },
      .optEig = [this](int i) { dlg_.selectOptEig(i); },
      .Check1 = [this](int value) { dlg_.setCheck1(value); },
      .txtSchritt =
          [this](int i, const std::string& t) {
            // The panel gives the box index 0 or 1; typeText gets the matching control together
            // with the text typed.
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
  // The panel gets one kind option per entry of c.Option1, the AnyText input mode, and the Tab
  // hint for its key box.
  panel_ = std::make_unique<ActionPanelView>(fraAktion, c.Option1.size(), L::kAction, handlers,
                                             BoxInput::AnyText,
                                             "Mit DoppelKlick die Tabtaste bestätigen");
  // Ties the dialog's txtTaste control to the panel's key box, as is done for the value boxes
  // below.
  focusTarget(&c.txtTaste, panel_->txtTaste);
  // A value box that loses the focus checks its number.
  const auto check = [this](QLineEdit* box, const platform::TextBox& control,
                            std::function<void()> lostFocus) {
    // The lost-focus call is what checks the box's number, and the control is tied to its widget
    // in the same way as the key box.
    onFocusLoss(box, std::move(lostFocus));
    focusTarget(&control, box);
  };
  // Both step boxes and both time boxes are handled by their index 0 or 1, each with its own
  // lost-focus call.
  for (std::size_t i = 0; i < 2; ++i) {
    const int ii = static_cast<int>(i);
    check(panel_->txtSchritt[i], c.txtSchritt[i], [this, ii] { dlg_.txtSchritt_LostFocus(ii); });
    check(panel_->txtZeit[i], c.txtZeit[i], [this, ii] { dlg_.txtZeit_LostFocus(ii); });
  }
  check(panel_->txtScrollPlus, c.txtScrollPlus, [this] { dlg_.txtScrollPlus_LostFocus(); });
  check(panel_->txtScrollMinus, c.txtScrollMinus, [this] { dlg_.txtScrollMinus_LostFocus(); });

  // Panel 3, Leerfeld.
  placed(new QLabel("Ein Leerfeld hat keine spezielle Funktion. ", panel_->Frame1[3]),
         tw(180, 420, L::kActionWidth - 600, 255));

  auto* save = placed(new QPushButton("Schema speichern", this), tw(L::kSaveScheme));
  auto* cancel = placed(new QPushButton("Abbrechen", this), tw(L::kCancel));
  connect(save, &QPushButton::clicked, this, [this] { dlg_.Command3_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { dlg_.Command4_Click(); });

  // Fills the widgets from the dialog's state once, before the view is first shown.
  display();
}

void ThrottleDialogView::display() {
  const Controls& c = dlg_.c;
  show(check2_, c.Check2);
  show(label1_, c.Label1);
  // The bar gets the division lines and the marker top in twips, and repaints only when these
  // change.
  picture1_->show(c.Line1, c.Shape1Top);
  show(list1_, c.List1);
  // The panel takes the chosen kind option, the kind frames' visibility, and the boxes' states
  // from the whole control set.
  panel_->display(c.Option1, c.Frame1, c);
}

}  // namespace tolvani::ui
