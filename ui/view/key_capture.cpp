#include "ui/view/key_capture.h"

#include <QContextMenuEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/linux/x_keymap.h"

namespace tolvani::ui {

std::optional<std::uint16_t> virtualKeyOf(const QKeyEvent& event) {
  platform::XKeymap* keymap = platform::XKeymap::ownConnection();
  if (event.nativeScanCode() == 0 || keymap == nullptr) return std::nullopt;
  keymap->follow();
  const platform::VirtualKey* key =
      keymap->virtualKeyOf(event.nativeScanCode(), event.nativeModifiers());
  if (key == nullptr) return std::nullopt;
  return key->vk;
}

KeyCapture::KeyCapture(QWidget* box) : QObject(box) { box->installEventFilter(this); }

bool KeyCapture::eventFilter(QObject* watched, QEvent* event) {
  // No input method for the box.
  if (event->type() == QEvent::InputMethodQuery) {
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if ((query->queries() & Qt::ImEnabled) == 0) return QObject::eventFilter(watched, event);
    query->setValue(Qt::ImEnabled, false);
    return true;
  }
  // The menu key is a key to capture here; a right click still opens the menu.
  if (event->type() == QEvent::ContextMenu)
    return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Left to the widget, whose event handling moves the focus on a Tab press.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
  // X repeats a held key as release and press pairs.
  if (!key->isAutoRepeat()) {
    if (const auto vk = virtualKeyOf(*key)) {
      if (press)
        emit pressed(*vk);
      else
        emit released(*vk);
    }
  }
  return true;
}

}  // namespace tolvani::ui
