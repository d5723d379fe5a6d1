/*
 * Builds the Qt widgets of an action frame at the twips places of an ActionPanelLayout and shows
 * the form model's state on them. The constructor makes one kind option and one property group box
 * per kind, all boxes on one rectangle, then fills boxes 0 to 2 with the mouse movement, mouse
 * button and key controls. Each user edit goes to its handler in ActionPanelHandlers, and display
 * later copies the model's options, frames, boxes and tick onto those same widgets.
 */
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

void label(const char* text, QWidget* parent, const TwipsRect& place) {
  placed(new QLabel(text, parent), tw(place));
}

QLineEdit* valueBox(QWidget* parent, const TwipsRect& place, BoxInput input,
                    std::function<void(const std::string&)> typed) {
  auto* box = placed(new QLineEdit(parent), tw(place));
  // The pattern also matches the empty string, so a digits-only box can still be cleared.
  if (input == BoxInput::Digits)
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
  // textEdited fires only on the user's edits, not when display sets the text, so showing the
  // model's value never calls the handler back.
  QObject::connect(box, &QLineEdit::textEdited, box,
                   [typed = std::move(typed)](const QString& t) { typed(t.toStdString()); });
  return box;
}

}  // namespace

ActionPanelView::ActionPanelView(QWidget* action, std::size_t kinds,
                                 const ActionPanelLayout& layout,
                                 const ActionPanelHandlers& handlers, BoxInput input,
                                 const QString& keyTip) {
  for (std::size_t k = 0; k < kinds; ++k) {
    const auto kk = static_cast<int>(k);
    // Option k stands k steps of Option1Step below Option1(0); with a step of 300, option 2 stands
    // 600 twips lower.
    auto* o = placed(new QRadioButton(kKinds[k], action),
                     tw(layout.Option1.down(kk * layout.Option1Step)));
    QObject::connect(o, &QRadioButton::clicked, o, [click = handlers.Option1, kk] { click(kk); });
    Option1.push_back(o);
    // Every property frame takes the same rectangle; which one the user sees depends on each
    // frame's visible flag as display applies it.
    Frame1.push_back(placed(new QGroupBox(action), tw(layout.Frame1)));
  }

  // Mouse movement.
  QWidget* f = Frame1[0];
  const std::array<const char*, 4> directions = {"Links", "Rechts", "Oben", "Unten"};
  FormView::addOptions(f, Option2, directions, layout.Option2, handlers.Option2);
  const std::array<const char*, 2> step = {"Geschwindigkeit", "Schrittlänge"};
  for (std::size_t i = 0; i < 2; ++i) {
    label(step[i], f, layout.txtSchrittLabel[i]);
    // The captured index lets one handler serve both step boxes, which it tells apart by 0 or 1.
    txtSchritt[i] = valueBox(
        f, layout.txtSchritt[i], input,
        [typed = handlers.txtSchritt, i](const std::string& t) { typed(static_cast<int>(i), t); });
  }

  // Mouse button.
  f = Frame1[1];
  FormView::addOptions(f, optMaus, kMouseCaptions, layout.optMaus, handlers.optMaus);
  for (const TwipsRect& place : layout.wheelStepLabel) label(kWheelStepCaption, f, place);
  txtScrollPlus = valueBox(f, layout.txtScrollPlus, input, handlers.txtScrollPlus);
  txtScrollMinus = valueBox(f, layout.txtScrollMinus, input, handlers.txtScrollMinus);

  // Key.
  f = Frame1[2];
  const std::array<const char*, 2> modes = {"Real", "Taste bei Tastendruck drücken und loslassen"};
  FormView::addOptions(f, optEig, modes, layout.optEig, handlers.optEig);
  txtTaste = placed(new QLineEdit(f), tw(layout.txtTaste));
  txtTaste->setToolTip(keyTip);
  auto* capture = new KeyCapture(txtTaste);
  // A handler left empty leaves that key event unconnected.
  if (handlers.txtTasteKeyDown)
    QObject::connect(capture, &KeyCapture::pressed, txtTaste, handlers.txtTasteKeyDown);
  if (handlers.txtTasteKeyUp)
    QObject::connect(capture, &KeyCapture::released, txtTaste, handlers.txtTasteKeyUp);
  for (std::size_t i = 0; i < 2; ++i) {
    label(kTimeCaption, f, layout.timeLabel[i]);
    txtZeit[i] = valueBox(
        f, layout.txtZeit[i], input,
        [typed = handlers.txtZeit, i](const std::string& t) { typed(static_cast<int>(i), t); });
    label(kMsCaption, f, layout.msLabel[i]);
  }
  Check1 = placed(new QCheckBox(kRepeatCaption, f), tw(layout.Check1));
  // The tick reaches the handler as 1 or 0, the integer form the model's check box value holds.
  QObject::connect(Check1, &QCheckBox::clicked, Check1,
                   [click = handlers.Check1](bool on) { click(on ? 1 : 0); });
}

void ActionPanelView::display(std::span<const platform::OptionButton> option1,
                              std::span<const platform::Frame> frame1,
                              const ActionPanel& c) const {
  FormView::show(Option1, option1);
  // Bounded by both sizes, so only frames that exist in both the view and the model are shown.
  for (std::size_t k = 0; k < Frame1.size() && k < frame1.size(); ++k)
    FormView::show(Frame1[k], frame1[k]);
  FormView::show(Option2, c.Option2);
  FormView::show(optMaus, c.optMaus);
  FormView::show(txtScrollPlus, c.txtScrollPlus);
  FormView::show(txtScrollMinus, c.txtScrollMinus);
  FormView::show(optEig, c.optEig);
  FormView::show(txtTaste, c.txtTaste);
  for (std::size_t i = 0; i < 2; ++i) {
    FormView::show(txtSchritt[i], c.txtSchritt[i]);
    FormView::show(txtZeit[i], c.txtZeit[i]);
  }
  FormView::show(Check1, c.Check1);
}

}  // namespace tolvani::ui
