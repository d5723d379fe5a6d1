#include "ui/view/form_view.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace tolvani::ui {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

void zustand(QWidget* w, bool visible, bool enabled) {
  w->setVisible(visible);
  w->setEnabled(enabled);
}

}  // namespace

FormView::FormView(platform::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  form_.setListener(this);
}

FormView::~FormView() { form_.setListener(nullptr); }

void FormView::formLoaded() { auffrischen(); }

void FormView::formUnloaded() {
  // A window that closes goes away on its own.
  if (!schliessend_) hide();
}

void FormView::formChanged() {
  // Many changes come in one handler or tick; the window shows them once that is done.
  if (vorgemerkt_) return;
  vorgemerkt_ = true;
  QTimer::singleShot(0, this, [this] {
    vorgemerkt_ = false;
    auffrischen();
  });
}

void FormView::auffrischen() {
  anzeigen();
  setEnabled(form_.enabled());
  if (form_.visible() != isVisible()) setVisible(form_.visible());
}

void FormView::closeEvent(QCloseEvent* event) {
  schliessend_ = true;
  form_.Unload();
  schliessend_ = false;
  event->accept();
}

void FormView::zeigen(QLabel* label, const platform::Label& control) {
  label->setText(text(control.caption));
  zustand(label, control.visible, control.enabled);
}

void FormView::zeigen(QAbstractButton* button, const platform::CommandButton& control) {
  button->setText(text(control.caption));
  zustand(button, control.visible, control.enabled);
}

void FormView::zeigen(QAbstractButton* box, const platform::CheckBox& control) {
  const QSignalBlocker still(box);
  box->setChecked(control.value != 0);
  zustand(box, control.visible, control.enabled);
}

void FormView::zeigen(QScrollBar* bar, const platform::ScrollBar& control) {
  const QSignalBlocker still(bar);
  bar->setRange(control.min, control.max);
  bar->setValue(control.value);
  zustand(bar, control.visible, control.enabled);
}

void FormView::zeigen(QLineEdit* box, const platform::TextBox& control) {
  const QSignalBlocker still(box);
  if (box->text() != text(control.text)) box->setText(text(control.text));
  zustand(box, control.visible, control.enabled);
}

void FormView::zeigen(QPlainTextEdit* box, const platform::TextBox& control) {
  const QSignalBlocker still(box);
  if (box->toPlainText() != text(control.text)) box->setPlainText(text(control.text));
  zustand(box, control.visible, control.enabled);
}

void FormView::zeigen(std::span<QRadioButton* const> options, std::span<const platform::OptionButton> group) {
  for (std::size_t i = 0; i < options.size() && i < group.size(); ++i) {
    QRadioButton* o = options[i];
    const QSignalBlocker still(o);
    // A group may have no option selected, which an exclusive group would refuse.
    o->setAutoExclusive(false);
    o->setChecked(group[i].value);
    o->setAutoExclusive(true);
    zustand(o, group[i].visible, group[i].enabled);
  }
}

void FormView::zeigen(QWidget* frame, const platform::Frame& control) {
  zustand(frame, control.visible, control.enabled);
}

void FormView::titelZeigen(const std::string& title) {
  if (const QString t = text(title); windowTitle() != t) setWindowTitle(t);
}

}  // namespace tolvani::ui
