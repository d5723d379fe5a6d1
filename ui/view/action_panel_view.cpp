#include "ui/view/action_panel_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "ui/view/form_view.h"
#include "ui/view/key_capture.h"

namespace tolvani::ui {

namespace {

void beschriftung(const char* text, QWidget* parent, const TwipsRect& platz) {
  platziert(new QLabel(text, parent), tw(platz));
}

QLineEdit* wertBox(QWidget* parent, const TwipsRect& platz, BoxInput input,
                   std::function<void(const std::string&)> getippt) {
  auto* box = platziert(new QLineEdit(parent), tw(platz));
  if (input == BoxInput::Digits)
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
  QObject::connect(box, &QLineEdit::textEdited, box,
                   [getippt = std::move(getippt)](const QString& t) { getippt(t.toStdString()); });
  return box;
}

}  // namespace

ActionPanelView::ActionPanelView(QWidget* aktion, std::size_t arten,
                                 const ActionPanelLayout& layout,
                                 const ActionPanelHandlers& handlers, BoxInput input,
                                 const QString& tastenTipp) {
  for (std::size_t k = 0; k < arten; ++k) {
    const auto kk = static_cast<int>(k);
    auto* o = platziert(new QRadioButton(kArten[k], aktion),
                        tw(layout.Option1.down(kk * layout.Option1Step)));
    QObject::connect(o, &QRadioButton::clicked, o, [click = handlers.Option1, kk] { click(kk); });
    Option1.push_back(o);
    Frame1.push_back(platziert(new QGroupBox(aktion), tw(layout.Frame1)));
  }

  // Mouse movement.
  QWidget* f = Frame1[0];
  const std::array<const char*, 4> directions = {"Links", "Rechts", "Oben", "Unten"};
  FormView::addOptions(f, Option2, directions, layout.Option2, handlers.Option2);
  const std::array<const char*, 2> schritt = {"Geschwindigkeit", "Schrittlänge"};
  for (std::size_t i = 0; i < 2; ++i) {
    beschriftung(schritt[i], f, layout.txtSchrittLabel[i]);
    txtSchritt[i] = wertBox(
        f, layout.txtSchritt[i], input,
        [typed = handlers.txtSchritt, i](const std::string& t) { typed(static_cast<int>(i), t); });
  }

  // Mouse button.
  f = Frame1[1];
  FormView::addOptions(f, optMaus, kMouseCaptions, layout.optMaus, handlers.optMaus);
  for (const TwipsRect& platz : layout.scrollsprungLabel) beschriftung(kWheelStepCaption, f, platz);
  txtScrollPlus = wertBox(f, layout.txtScrollPlus, input, handlers.txtScrollPlus);
  txtScrollMinus = wertBox(f, layout.txtScrollMinus, input, handlers.txtScrollMinus);

  // Key.
  f = Frame1[2];
  const std::array<const char*, 2> modes = {"Real", "Taste bei Tastendruck drücken und loslassen"};
  FormView::addOptions(f, optEig, modes, layout.optEig, handlers.optEig);
  txtTaste = platziert(new QLineEdit(f), tw(layout.txtTaste));
  txtTaste->setToolTip(tastenTipp);
  auto* capture = new KeyCapture(txtTaste);
  if (handlers.txtTasteKeyDown)
    QObject::connect(capture, &KeyCapture::pressed, txtTaste, handlers.txtTasteKeyDown);
  if (handlers.txtTasteKeyUp)
    QObject::connect(capture, &KeyCapture::released, txtTaste, handlers.txtTasteKeyUp);
  for (std::size_t i = 0; i < 2; ++i) {
    beschriftung(kTimeCaption, f, layout.zeitLabel[i]);
    txtZeit[i] = wertBox(
        f, layout.txtZeit[i], input,
        [typed = handlers.txtZeit, i](const std::string& t) { typed(static_cast<int>(i), t); });
    beschriftung(kMsCaption, f, layout.mSekLabel[i]);
  }
  Check1 = platziert(new QCheckBox(kRepeatCaption, f), tw(layout.Check1));
  QObject::connect(Check1, &QCheckBox::clicked, Check1,
                   [click = handlers.Check1](bool an) { click(an ? 1 : 0); });
}

void ActionPanelView::anzeigen(std::span<const platform::OptionButton> option1,
                               std::span<const platform::Frame> frame1,
                               const ActionPanel& c) const {
  FormView::zeigen(Option1, option1);
  for (std::size_t k = 0; k < Frame1.size() && k < frame1.size(); ++k)
    FormView::zeigen(Frame1[k], frame1[k]);
  FormView::zeigen(Option2, c.Option2);
  FormView::zeigen(optMaus, c.optMaus);
  FormView::zeigen(txtScrollPlus, c.txtScrollPlus);
  FormView::zeigen(txtScrollMinus, c.txtScrollMinus);
  FormView::zeigen(optEig, c.optEig);
  FormView::zeigen(txtTaste, c.txtTaste);
  for (std::size_t i = 0; i < 2; ++i) {
    FormView::zeigen(txtSchritt[i], c.txtSchritt[i]);
    FormView::zeigen(txtZeit[i], c.txtZeit[i]);
  }
  FormView::zeigen(Check1, c.Check1);
}

}  // namespace tolvani::ui
