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
class Tastenfeld : public QLineEdit {
 public:
  explicit Tastenfeld(ButtonDialog& dialog, QWidget* parent) : QLineEdit(parent), dlg_(dialog) {
    setReadOnly(true);
    auto* capture = new KeyCapture(this);
    QObject::connect(capture, &KeyCapture::released, this, [this](std::uint16_t vk) { dlg_.Text3_KeyUp(vk); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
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
  if (QFontDatabase::hasFamily("Comic Sans MS")) f.setFamily("Comic Sans MS");
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// A pad label's text in its bold 12 points, smaller when the name would not fit.
void einpassen(QLabel* label) {
  QFont f = comic(12, true);
  const int platz = label->width() - 4;
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > platz)
    f.setPointSize(f.pointSize() - 1);
  if (f != label->font()) label->setFont(f);
}

void weiss(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLabel* beschriftung(const char* text, QWidget* parent, const QRect& place) {
  return platziert(new QLabel(QString::fromUtf8(text), parent), place);
}

}  // namespace

ButtonDialogView::ButtonDialogView(ButtonDialog& dialog, QWidget* parent) : FormView(dialog, parent), dlg_(dialog) {
  setFixedSize(px(L::kBreite), px(L::kHoehe));
  weiss(this);
  // The small face the layout is made for.
  QFont klein = font();
  klein.setPointSize(8);
  setFont(klein);

  auto* bild = platziert(new QLabel(this), tw(kBildLinks, kBildOben, kBildBreite, kBildHoehe));
  bild->setPixmap(QPixmap(":/bilder/pad.png"));
  bild->setScaledContents(true);

  for (int i = 0; i < 16; ++i) {
    const auto& platz = kInfoPlaetze[static_cast<std::size_t>(i)];
    auto* l = platziert(new ClickableLabel([this, i] { dlg_.lblInfo_Click(i); }, this),
                        tw(platz.left, platz.top, kInfoBreite, kInfoHoehe));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    weiss(l);
    lblInfo_[static_cast<std::size_t>(i)] = l;
  }
  auto marke = [this](int n, TwipsPlatz platz) {
    auto* m = platziert(new QFrame(this), tw(platz.left, platz.top, kMarkeGroesse, kMarkeGroesse));
    m->setStyleSheet("background-color: red; border-radius: 4px;");
    shape2_[static_cast<std::size_t>(n)] = m;
  };
  for (int n = 0; n < 16; ++n) marke(n, kMarkenAufPad[static_cast<std::size_t>(n)]);
  for (int n = 0; n < 4; ++n) marke(20 + n, kMarkenAufKreuz[static_cast<std::size_t>(n)]);

  for (int i = 0; i < 2; ++i) {
    auto* l = platziert(new QLabel(this), tw(150, 60 + 390 * i, 2610, 375));
    l->setTextFormat(Qt::PlainText);
    l->setFont(comic(10, true));
    lblSchemaName_[static_cast<std::size_t>(i)] = l;
  }

  // The kinds, from top to bottom in the order 0, 2, 3, 4, 5, 1 ("Taste:" last, its key name beside it).
  auto* fraStatus = platziert(new QGroupBox("Tastenereignis", this), tw(L::kFraStatus));
  {
    static constexpr std::array<const char*, 6> kArten = {"1,2,3,4...", "Taste:",         "0,9,8,7...",
                                                          "Umschalttaste1", "Umschalttaste2", "Maus"};
    addOptions(fraStatus, option1_, kArten, L::kOption1,
               std::bind_front(&ButtonDialog::selectOption1, &dlg_));
    txtTaste_ = platziert(new QLabel(fraStatus), tw(L::kTxtTaste));
    txtTaste_->setTextFormat(Qt::PlainText);
  }

  auto* tf = new Tastenfeld(dlg_, this);
  text3_ = platziert(tf, tw(L::kText3));
  text3_->setToolTip("Mit Doppelklick Tabtaste bestätigen");

  // Key timing.
  auto* zeit = platziert(new QGroupBox(this), tw(L::kFamAusgabe));
  famAusgabe_[0] = zeit;
  {
    static constexpr std::array<const char*, 2> kModi = {"Real (Ereignis bei Aktion)",
                                                         "Taste bei Tastendruck\ndrücken und loslassen"};
    static constexpr std::array<TwipsRect, 2> kPlaetze = {
        {{120, 150, 2900, 300}, {120, 480, 2900, 510}}};
    addOptions(zeit, optEig_, kModi, kPlaetze, std::bind_front(&ButtonDialog::selectOptEig, &dlg_));
    beschriftung("Zeitspanne Drücken -> Loslassen", zeit, tw(120, 1080, 2900, 270));
    beschriftung(kTimeCaption, zeit, tw(120, 1410, 600, 300));
    text1_ = zahlenbox(zeit, Zahlenbox::Text1, tw(780, 1380, 1200, 330));
    beschriftung(kMsCaption, zeit, tw(2040, 1410, 900, 300));
    check1_ = platziert(new QCheckBox(kRepeatCaption, zeit), tw(120, 1920, 2900, 300));
    connect(check1_, &QCheckBox::clicked, this, [this](bool ticked) { dlg_.setCheck1(ticked); });
    beschriftung(kTimeCaption, zeit, tw(120, 2370, 600, 300));
    text2_ = zahlenbox(zeit, Zahlenbox::Text2, tw(780, 2340, 1200, 330));
    beschriftung(kMsCaption, zeit, tw(2040, 2370, 900, 300));
  }

  // Mouse.
  auto* maus = platziert(new QGroupBox("Mausdruckeigenschaft", this), tw(L::kFamAusgabe));
  famAusgabe_[1] = maus;
  {
    addOptions(maus, option2_, kMouseCaptions, L::kOption2,
               std::bind_front(&ButtonDialog::selectOption2, &dlg_));
    beschriftung(kWheelStepCaption, maus, tw(420, 1530, 1200, 300));
    txtScrollPlus_ = zahlenbox(maus, Zahlenbox::ScrollPlus, tw(1680, 1500, 900, 330));
    beschriftung(kWheelStepCaption, maus, tw(420, 2250, 1200, 300));
    txtScrollMinus_ = zahlenbox(maus, Zahlenbox::ScrollMinus, tw(1680, 2220, 900, 330));
  }

  // Shift button.
  auto* um = platziert(new QGroupBox("Eigenschaften Umschalttaste", this), tw(8460, 6870, 3105, 1305));
  famAusgabe_[2] = um;
  {
    static constexpr std::array<const char*, 2> kModi = {"Halten ---> Loslassen", "Feststellen"};
    static constexpr auto kPlaetze = column<2>({120, 360, 2900, 300}, 420);
    addOptions(um, option3_, kModi, kPlaetze, std::bind_front(&ButtonDialog::selectOption3, &dlg_));
  }

  // The layer buttons, "Taste neu", "Neu" and "Speichern".
  struct Knopf {
    int index;
    TwipsRect rect;
  };
  for (const Knopf k : {Knopf{0, L::kEbenen[0]}, Knopf{1, L::kEbenen[1]}, Knopf{2, L::kEbenen[2]},
                        Knopf{5, L::kNeu}, Knopf{4, L::kSpeichern}}) {
    auto* b = platziert(new QPushButton(this), tw(k.rect));
    b->setFont(comic(10));
    connect(b, &QPushButton::clicked, this, [this, i = k.index] { dlg_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(k.index)] = b;
  }
  command10_ = platziert(new QPushButton(this), tw(L::kTasteNeu));
  command10_->setFont(comic(10));
  connect(command10_, &QPushButton::clicked, this, [this] { dlg_.Command10_Click(); });

  // A number box that held no number takes the focus back; the key box forgets its "Tab" when left.
  const std::array<std::pair<Zahlenbox, QLineEdit*>, 4> boxen = {
      {{Zahlenbox::Text1, text1_}, {Zahlenbox::Text2, text2_}, {Zahlenbox::ScrollPlus, txtScrollPlus_},
       {Zahlenbox::ScrollMinus, txtScrollMinus_}}};
  for (const auto& [box, widget] : boxen) fokusZiel(&dlg_.Box(box), widget);
  beiFokusVerlust(text3_, [this] { dlg_.Text3_LostFocus(); });
  anzeigen();
}

QLineEdit* ButtonDialogView::zahlenbox(QWidget* parent, Zahlenbox box, const QRect& place) {
  auto* e = platziert(new QLineEdit(parent), place);
  connect(e, &QLineEdit::textEdited, this,
          [this, box](const QString& t) { dlg_.typeZahlenbox(box, t.toStdString()); });
  return e;
}

void ButtonDialogView::anzeigen() {
  const ButtonDialogControls& c = dlg_.c;
  titelZeigen(c.Caption);
  for (std::size_t i = 0; i < lblInfo_.size(); ++i) {
    zeigen(lblInfo_[i], c.lblInfo[i]);
    einpassen(lblInfo_[i]);
  }
  for (std::size_t i = 0; i < shape2_.size(); ++i)
    if (shape2_[i] != nullptr) shape2_[i]->setVisible(c.Shape2[i].visible);
  for (std::size_t i = 0; i < 2; ++i) zeigen(lblSchemaName_[i], c.lblSchemaName[i]);
  zeigen(option1_, c.Option1);
  zeigen(txtTaste_, c.txtTaste);
  zeigen(text3_, c.Text3[0]);
  for (std::size_t i = 0; i < 3; ++i) zeigen(famAusgabe_[i], c.famAusgabe[i]);
  zeigen(optEig_, c.optEig);
  zeigen(text1_, c.Text1[0]);
  zeigen(check1_, c.Check1[0]);
  zeigen(text2_, c.Text2[0]);
  zeigen(option2_, c.Option2);
  zeigen(txtScrollPlus_, c.txtScrollPlus);
  zeigen(txtScrollMinus_, c.txtScrollMinus);
  zeigen(option3_, c.Option3);
  for (std::size_t i = 0; i < command1_.size(); ++i)
    if (command1_[i] != nullptr) zeigen(command1_[i], c.Command1[i]);
  zeigen(command10_, c.Command10[0]);

}

}  // namespace tolvani::ui
