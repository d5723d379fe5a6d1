/*
 * Builds the button dialog over the pad picture and mirrors ButtonDialog's controls onto it. The
 * constructor places the picture, sixteen clickable info labels, the red marks, the kind options,
 * the key capture box, three property frames and the command buttons. It wires each click, typed
 * number, released key and loss of focus to the dialog. display copies the dialog's controls back
 * onto the widgets on every refresh. The timing frame and the mouse frame share one rectangle, so
 * which of them shows depends only on the visibility that display gives them.
 */
#include "ui/view/button_dialog_view.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "ui/action_panel.h"
#include "ui/pad_picture.h"
#include "ui/view/button_dialog_layout.h"
#include "ui/view/clickable_label.h"
#include "ui/view/key_capture.h"
#include "ui/view/twips.h"

namespace tolvani::ui {

namespace L = button_dialog_layout;

namespace {

// The key capture box: clicks, double clicks and the loss of the focus go to the dialog,
// released keys come through a KeyCapture; it shows only what the dialog says.
class KeyBox : public QLineEdit {
 public:
  // Read-only, so typing never changes the text; the box shows only what display copies from the
  // dialog's Text3.
  explicit KeyBox(ButtonDialog& dialog, QWidget* parent) : QLineEdit(parent), dlg_(dialog) {
    setReadOnly(true);
    auto* capture = new KeyCapture(this);
    // Each released key arrives as a virtual-key code and goes straight to the dialog's KeyUp
    // handler.
    QObject::connect(capture, &KeyCapture::released, this, [this](std::uint16_t vk) { dlg_.Text3_KeyUp(vk); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The line edit handles the press itself first; only then is the dialog told about the click.
    QLineEdit::mousePressEvent(event);
    dlg_.Text3_Click();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    dlg_.Text3_DblClick();
  }

 private:
  ButtonDialog& dlg_;
};

// The dialog's face where it is installed; elsewhere the application's font rather than
// whatever script face the system offers in its place.
QFont comic(int points, bool bold = false) {
  QFont f;
  // If the family is missing, f keeps the application's default family, so only the size and the
  // weight change.
  if (QFontDatabase::hasFamily("Comic Sans MS")) f.setFamily("Comic Sans MS");
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// A pad label's text in its bold 12 points, smaller when the name would not fit.
void fit(QLabel* label) {
  QFont f = comic(12, true);
  // The text must fit in the label's width less 4 pixels. A name that is too wide at 12 points
  // tries 11, then 10, and so on. It stops at 6 even if the name still does not fit.
  const int room = label->width() - 4;
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > room)
    f.setPointSize(f.pointSize() - 1);
  if (f != label->font()) label->setFont(f);
}

void white(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
  // Without auto-fill the widget would not paint its Window colour, and the white palette would
  // not show.
  w->setAutoFillBackground(true);
}

QLabel* label(const char* text, QWidget* parent, const QRect& place) {
  // Captions are read as UTF-8, so the umlauts in the literals appear as written.
  return placed(new QLabel(QString::fromUtf8(text), parent), place);
}

}  // namespace

ButtonDialogView::ButtonDialogView(ButtonDialog& dialog, QWidget* parent) : FormView(dialog, parent), dlg_(dialog) {
  // A fixed size keeps the twips layout from stretching when the window is resized.
  setFixedSize(px(L::kWidth), px(L::kHeight));
  white(this);
  // The small face the layout is made for.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  auto* picture =
      placed(new QLabel(this), tw(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
  picture->setPixmap(QPixmap(":/bilder/pad.png"));
  picture->setScaledContents(true);

  for (int i = 0; i < 16; ++i) {
    const auto& place = kInfoPlaces[static_cast<std::size_t>(i)];
    // Each label's click hands its own index i to lblInfo_Click.
    auto* l = placed(new ClickableLabel([this, i] { dlg_.lblInfo_Click(i); }, this),
                     tw(place.left, place.top, kInfoWidth, kInfoHeight));
    // Plain text, so a caption from the dialog is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    white(l);
    lblInfo_[static_cast<std::size_t>(i)] = l;
  }
  auto mark = [this](int n, TwipsPlace place) {
    auto* m = placed(new QFrame(this), tw(place.left, place.top, kMarkSize, kMarkSize));
    m->setStyleSheet("background-color: red; border-radius: 4px;");
    shape2_[static_cast<std::size_t>(n)] = m;
  };
  for (int n = 0; n < 16; ++n) mark(n, kMarksOnPad[static_cast<std::size_t>(n)]);
  // The marks on the right arrows take indices 20 to 23. Indices 16 to 19 stay null, and display
  // skips them.
  for (int n = 0; n < 4; ++n) mark(20 + n, kMarksOnRightArrows[static_cast<std::size_t>(n)]);

  for (int i = 0; i < 2; ++i) {
    // Two name labels, one under the other, with tops at 60 and 450.
    auto* l = placed(new QLabel(this), tw(150, 60 + 390 * i, 2610, 375));
    l->setTextFormat(Qt::PlainText);
    l->setFont(comic(10, true));
    lblSchemaName_[static_cast<std::size_t>(i)] = l;
  }

  // The kinds, from top to bottom in the order 0, 2, 3, 4, 5, 1 ("Taste:" last, its key name beside it).
  auto* fraStatus = placed(new QGroupBox("Tastenereignis", this), tw(L::kFraStatus));
  {
    static constexpr std::array<const char*, 6> kKinds = {"1,2,3,4...", "Taste:",         "0,9,8,7...",
                                                          "Umschalttaste1", "Umschalttaste2", "Maus"};
    // Each option hands its index in kKinds to selectOption1, whatever its place on screen;
    // L::kOption1 puts index 1 at the bottom.
    addOptions(fraStatus, option1_, kKinds, L::kOption1,
               std::bind_front(&ButtonDialog::selectOption1, &dlg_));
    txtTaste_ = placed(new QLabel(fraStatus), tw(L::kTxtTaste));
    txtTaste_->setTextFormat(Qt::PlainText);
  }

  auto* tf = new KeyBox(dlg_, this);
  text3_ = placed(tf, tw(L::kText3));
  text3_->setToolTip("Mit Doppelklick Tabtaste bestätigen");

  // Key timing.
  auto* time = placed(new QGroupBox(this), tw(L::kFamAusgabe));
  // famAusgabe_ holds the timing frame at index 0, the mouse frame at 1 and the shift frame at 2,
  // the same indices display uses for c.famAusgabe.
  famAusgabe_[0] = time;
  {
    static constexpr std::array<const char*, 2> kModes = {"Real (Ereignis bei Aktion)",
                                                          "Taste bei Tastendruck\ndrücken und loslassen"};
    static constexpr std::array<TwipsRect, 2> kPlaces = {
        {{120, 150, 2900, 300}, {120, 480, 2900, 510}}};
    addOptions(time, optEig_, kModes, kPlaces, std::bind_front(&ButtonDialog::selectOptEig, &dlg_));
    label("Zeitspanne Drücken -> Loslassen", time, tw(120, 1080, 2900, 270));
    label(kTimeCaption, time, tw(120, 1410, 600, 300));
    text1_ = numberBox(time, NumberBox::Text1, tw(780, 1380, 1200, 330));
    label(kMsCaption, time, tw(2040, 1410, 900, 300));
    check1_ = placed(new QCheckBox(kRepeatCaption, time), tw(120, 1920, 2900, 300));
    // clicked fires only on the user's click and never on setChecked, so display cannot echo a
    // tick back to the dialog.
    connect(check1_, &QCheckBox::clicked, this, [this](bool ticked) { dlg_.setCheck1(ticked); });
    label(kTimeCaption, time, tw(120, 2370, 600, 300));
    text2_ = numberBox(time, NumberBox::Text2, tw(780, 2340, 1200, 330));
    label(kMsCaption, time, tw(2040, 2370, 900, 300));
  }

  // Mouse.
  auto* mouse = placed(new QGroupBox("Mausdruckeigenschaft", this), tw(L::kFamAusgabe));
  famAusgabe_[1] = mouse;
  {
    addOptions(mouse, option2_, kMouseCaptions, L::kOption2,
               std::bind_front(&ButtonDialog::selectOption2, &dlg_));
    label(kWheelStepCaption, mouse, tw(420, 1530, 1200, 300));
    txtScrollPlus_ = numberBox(mouse, NumberBox::ScrollPlus, tw(1680, 1500, 900, 330));
    label(kWheelStepCaption, mouse, tw(420, 2250, 1200, 300));
    txtScrollMinus_ = numberBox(mouse, NumberBox::ScrollMinus, tw(1680, 2220, 900, 330));
  }

  // Shift button.
  auto* shiftBox = placed(new QGroupBox("Eigenschaften Umschalttaste", this), tw(8460, 6870, 3105, 1305));
  famAusgabe_[2] = shiftBox;
  {
    static constexpr std::array<const char*, 2> kModes = {"Halten ---> Loslassen", "Feststellen"};
    static constexpr auto kPlaces = column<2>({120, 360, 2900, 300}, 420);
    addOptions(shiftBox, option3_, kModes, kPlaces,
               std::bind_front(&ButtonDialog::selectOption3, &dlg_));
  }

  // The layer buttons, "Taste neu", "Neu" and "Speichern".
  struct Button {
    int index;
    TwipsRect rect;
  };
  // Neu is index 5 and Speichern is index 4. Index 3 has no button and stays null in command1_.
  for (const Button k : {Button{0, L::kLayers[0]}, Button{1, L::kLayers[1]},
                         Button{2, L::kLayers[2]}, Button{5, L::kNew}, Button{4, L::kSave}}) {
    auto* b = placed(new QPushButton(this), tw(k.rect));
    b->setFont(comic(10));
    // The index is captured by value per button, so each click reports its own Command1 index.
    connect(b, &QPushButton::clicked, this, [this, i = k.index] { dlg_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(k.index)] = b;
  }
  command10_ = placed(new QPushButton(this), tw(L::kNewKey));
  command10_->setFont(comic(10));
  connect(command10_, &QPushButton::clicked, this, [this] { dlg_.Command10_Click(); });

  // A number box that held no number takes the focus back; the key box forgets its "Tab" when left.
  const std::array<std::pair<NumberBox, QLineEdit*>, 4> boxes = {
      {{NumberBox::Text1, text1_}, {NumberBox::Text2, text2_}, {NumberBox::ScrollPlus, txtScrollPlus_},
       {NumberBox::ScrollMinus, txtScrollMinus_}}};
  // Each box is keyed by the address of the dialog's Box control, the same pointer formFocus later
  // passes in to ask for the focus.
  for (const auto& [box, widget] : boxes) focusTarget(&dlg_.Box(box), widget);
  // Focus taken away by a window switch or a popup does not count as leaving; FocusWatch filters
  // those reasons out.
  onFocusLoss(text3_, [this] { dlg_.Text3_LostFocus(); });
  display();
}

QLineEdit* ButtonDialogView::numberBox(QWidget* parent, NumberBox box, const QRect& place) {
  auto* e = placed(new QLineEdit(parent), place);
  // textEdited fires only on the user's typing, so the text set by display is not sent back as
  // typed.
  connect(e, &QLineEdit::textEdited, this,
          [this, box](const QString& t) { dlg_.typeNumberBox(box, t.toStdString()); });
  return e;
}

void ButtonDialogView::display() {
  const ButtonDialogControls& c = dlg_.c;
  showTitle(c.Caption);
  for (std::size_t i = 0; i < lblInfo_.size(); ++i) {
    show(lblInfo_[i], c.lblInfo[i]);
    // fit runs after show, so the font matches the label's new text.
    fit(lblInfo_[i]);
  }
  for (std::size_t i = 0; i < shape2_.size(); ++i)
    if (shape2_[i] != nullptr) shape2_[i]->setVisible(c.Shape2[i].visible);
  for (std::size_t i = 0; i < 2; ++i) show(lblSchemaName_[i], c.lblSchemaName[i]);
  show(option1_, c.Option1);
  show(txtTaste_, c.txtTaste);
  // Text3, Text1, Text2, Check1 and Command10 are kept as arrays of controls; this view shows only
  // element 0 of each.
  show(text3_, c.Text3[0]);
  for (std::size_t i = 0; i < 3; ++i) show(famAusgabe_[i], c.famAusgabe[i]);
  show(optEig_, c.optEig);
  show(text1_, c.Text1[0]);
  show(check1_, c.Check1[0]);
  show(text2_, c.Text2[0]);
  show(option2_, c.Option2);
  show(txtScrollPlus_, c.txtScrollPlus);
  show(txtScrollMinus_, c.txtScrollMinus);
  show(option3_, c.Option3);
  for (std::size_t i = 0; i < command1_.size(); ++i)
    if (command1_[i] != nullptr) show(command1_[i], c.Command1[i]);
  show(command10_, c.Command10[0]);

}

}  // namespace tolvani::ui
