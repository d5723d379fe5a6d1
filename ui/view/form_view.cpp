#include "ui/view/form_view.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "platform/linux/x_hide_now.h"
#include "platform/linux/x_window_title.h"

namespace tolvani::ui {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

void state(QWidget* w, bool visible, bool enabled) {
  w->setVisible(visible);
  w->setEnabled(enabled);
}

// A combo box that runs opening before its list drops down.
class OpeningComboBox : public QComboBox {
 public:
  OpeningComboBox(QWidget* parent, std::function<void()> opening)
      : QComboBox(parent), opening_(std::move(opening)) {}

  void showPopup() override {
    if (opening_) opening_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> opening_;
};

// A title bar and border as desktops draw them, for as long as the window manager has not
// framed the window (or where a frame is thinner).
constexpr QMargins kFrameGuess{4, 36, 4, 4};

QMargins frameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {std::max(inner.left() - outer.left(), kFrameGuess.left()),
          std::max(inner.top() - outer.top(), kFrameGuess.top()),
          std::max(outer.right() - inner.right(), kFrameGuess.right()),
          std::max(outer.bottom() - inner.bottom(), kFrameGuess.bottom())};
}

}  // namespace

class FormView::ScrollWindow : public QScrollArea {
 public:
  explicit ScrollWindow(FormView& view) : view_(view) {
    setFrameShape(QFrame::NoFrame);
    setWindowFlags(view.windowFlags());
    setWindowTitle(view.windowTitle());
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    view_.unloadOnClose();
    event->accept();
  }
  // The window manager's frame is known once it placed the window.
  void moveEvent(QMoveEvent* event) override {
    QScrollArea::moveEvent(event);
    if (isVisible()) view_.fitScreen();
  }

 private:
  FormView& view_;
};

FormView::FormView(platform::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  form_.setListener(this);
}

FormView::~FormView() {
  form_.setListener(nullptr);
  // The view is a member of its owner, never the scroll window's to delete.
  if (scrollWindow_) scrollWindow_->takeWidget();
}

void FormView::formLoaded() { refresh(); }

void FormView::formUnloaded() {
  // A window that closes goes away on its own.
  if (!closing_) window()->hide();
}

// Also while the window closes: Qt would take it off the screen only after the form's
// unload, whatever that waits for.
void FormView::formHidden() { platform::hideNow(*window()); }

void FormView::formChanged() {
  // Many changes come in one handler or tick; the window shows them once that is done.
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    refresh();
  });
}

void FormView::formFocus(const void* control) {
  // After the controls are shown: the box may only now become visible.
  focusWanted_ = control;
  formChanged();
}

void FormView::refresh() {
  display();
  if (form_.visible()) fitScreen();
  QWidget* top = window();
  top->setEnabled(form_.enabled());
  if (form_.visible() != top->isVisible()) top->setVisible(form_.visible());
  if (focusWanted_ == nullptr) return;
  const auto target = focusTargets_.find(focusWanted_);
  focusWanted_ = nullptr;
  if (target == focusTargets_.end()) return;
  focusSet_ = true;
  target->second->setFocus(Qt::OtherFocusReason);
  focusSet_ = false;
}

void FormView::focusTarget(const void* control, QWidget* widget) {
  focusTargets_[control] = widget;
}

namespace {

class FocusWatch : public QObject {
 public:
  FocusWatch(QWidget* widget, std::function<void()> loss)
      : QObject(widget), loss_(std::move(loss)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) loss_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> loss_;
};

}  // namespace

void FormView::onFocusLoss(QWidget* widget, std::function<void()> lost) {
  new FocusWatch(widget, [this, lost = std::move(lost)] {
    if (focusSet_) return;
    // Once the focus has moved on: the handler may open a message box and move it back.
    QTimer::singleShot(0, this, lost);
  });
}

void FormView::closeEvent(QCloseEvent* event) {
  // In a scroll window, that window closes, and the view with it.
  if (scrollWindow_) {
    event->ignore();
    scrollWindow_->close();
    return;
  }
  unloadOnClose();
  event->accept();
}

void FormView::unloadOnClose() {
  closing_ = true;
  form_.Unload();
  closing_ = false;
}

void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager's frame is known once it placed the window; in a scroll window
  // the view moves as it scrolls.
  if (isWindow() && isVisible()) fitScreen();
}

void FormView::fitScreen() {
  const QRect area = window()->screen()->availableGeometry();
  const QMargins frame = frameOf(*window());
  const QSize room = area.size().shrunkBy(frame);
  const QSize design = size();
  if (!scrollWindow_) {
    if (design.width() <= room.width() && design.height() <= room.height()) return;
    // The window goes where the view stood, enabled as the view was.
    const bool shown = isVisible();
    scrollWindow_ = std::make_unique<ScrollWindow>(*this);
    scrollWindow_->move(pos());
    scrollWindow_->setEnabled(isEnabled());
    setEnabled(true);
    scrollWindow_->setWidget(this);
    if (shown) scrollWindow_->show();
  }
  // A bar along one edge takes room from the other direction.
  const int barWidth = scrollWindow_->verticalScrollBar()->sizeHint().width();
  const int barHeight = scrollWindow_->horizontalScrollBar()->sizeHint().height();
  bool vertical = design.height() > room.height();
  const bool horizontal = design.width() + (vertical ? barWidth : 0) > room.width();
  vertical = vertical || design.height() + (horizontal ? barHeight : 0) > room.height();
  scrollWindow_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scrollWindow_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const QSize client(std::min(design.width() + (vertical ? barWidth : 0), room.width()),
                     std::min(design.height() + (horizontal ? barHeight : 0), room.height()));
  if (scrollWindow_->minimumSize() == client && scrollWindow_->maximumSize() == client) return;
  scrollWindow_->setFixedSize(client);
  // The whole window, frame and all, inside the free area.
  const QSize outer = client.grownBy(frame);
  const QPoint corner = scrollWindow_->pos();
  scrollWindow_->move(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                      std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

void FormView::scrollTo(QWidget* widget) {
  if (scrollWindow_) scrollWindow_->ensureWidgetVisible(widget, 0, 0);
}

void FormView::show(QLabel* label, const platform::Label& control) {
  label->setText(text(control.caption));
  state(label, control.visible, control.enabled);
}

void FormView::show(QAbstractButton* button, const platform::CommandButton& control) {
  button->setText(text(control.caption));
  state(button, control.visible, control.enabled);
}

void FormView::show(QAbstractButton* box, const platform::CheckBox& control) {
  const QSignalBlocker still(box);
  box->setChecked(control.value != 0);
  state(box, control.visible, control.enabled);
}

void FormView::show(QScrollBar* bar, const platform::ScrollBar& control) {
  const QSignalBlocker still(bar);
  bar->setRange(control.min, control.max);
  bar->setValue(control.value);
  state(bar, control.visible, control.enabled);
}

void FormView::show(QLineEdit* box, const platform::TextBox& control) {
  const QSignalBlocker still(box);
  if (box->text() != text(control.text)) box->setText(text(control.text));
  state(box, control.visible, control.enabled);
}

void FormView::show(QPlainTextEdit* box, const platform::TextBox& control) {
  const QSignalBlocker still(box);
  if (box->toPlainText() != text(control.text)) box->setPlainText(text(control.text));
  state(box, control.visible, control.enabled);
}

void FormView::show(std::span<QRadioButton* const> options, std::span<const platform::OptionButton> group) {
  for (std::size_t i = 0; i < options.size() && i < group.size(); ++i) {
    QRadioButton* o = options[i];
    const QSignalBlocker still(o);
    // A group may have no option selected, which an exclusive group would refuse.
    o->setAutoExclusive(false);
    o->setChecked(group[i].value);
    o->setAutoExclusive(true);
    state(o, group[i].visible, group[i].enabled);
  }
}

void FormView::show(QWidget* frame, const platform::Frame& control) {
  state(frame, control.visible, control.enabled);
}

void FormView::show(QGroupBox* frame, const platform::Frame& control) {
  frame->setTitle(text(control.caption));
  state(frame, control.visible, control.enabled);
}

namespace {

QStringList entries(const std::vector<std::string>& items) {
  QStringList out;
  for (const auto& item : items) out << QString::fromStdString(item);
  return out;
}

}  // namespace

void FormView::show(QComboBox* box, const platform::ComboBox& control) {
  const QSignalBlocker still(box);
  const QStringList items = entries(control.items);
  QStringList now;
  for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
  if (now != items) {
    box->clear();
    box->addItems(items);
  }
  box->setCurrentIndex(control.listIndex);
  // Setting the index rewrites the text; the text shown is always the control's.
  if (box->currentText() != text(control.text)) box->setEditText(text(control.text));
  state(box, control.visible, control.enabled);
}

void FormView::show(QListWidget* list, const platform::ListBox& control) {
  const QSignalBlocker still(list);
  const QStringList items = entries(control.items);
  QStringList now;
  for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
  if (now != items) {
    list->clear();
    list->addItems(items);
  }
  list->setCurrentRow(control.listIndex);
  state(list, control.visible, control.enabled);
}

void FormView::addOptions(QWidget* parent, std::span<QRadioButton*> options,
                          std::span<const char* const> captions, std::span<const TwipsRect> places,
                          const std::function<void(int)>& click) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto* o = placed(new QRadioButton(QString::fromUtf8(captions[i]), parent), tw(places[i]));
    QObject::connect(o, &QRadioButton::clicked, o, [click, i] { click(static_cast<int>(i)); });
    options[i] = o;
  }
}

QComboBox* FormView::schemeBox(QWidget* parent, std::function<void(const std::string&)> typed,
                               std::function<void(int)> picked, std::function<void()> opening) {
  auto* box = new OpeningComboBox(parent, std::move(opening));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  // Only the user's typing: a text set by code or by picking an entry is no typing.
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                   [typed = std::move(typed)](const QString& t) { typed(t.toStdString()); });
  QObject::connect(box, &QComboBox::activated, box, std::move(picked));
  return box;
}

void FormView::showTitle(const std::string& title) {
  const QString t = text(title);
  if (windowTitle() == t) return;
  setWindowTitle(t);
  if (scrollWindow_) scrollWindow_->setWindowTitle(t);
  // Qt would show the program's name in an empty title bar.
  if (t.isEmpty()) platform::clearTitle(*window());
}

}  // namespace tolvani::ui
