#pragma once
// Finding a window's widgets by what they show, as a user finds them.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace tolvani::e2e {

// The push button of window whose caption is caption, or nullptr.
inline QPushButton* buttonWith(const QWidget& window, const QString& caption) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// Whether a label of window shows text.
inline bool labelShows(const QWidget& window, const QString& text) {
  for (auto* l : window.findChildren<QLabel*>())
    if (l->text() == text) return true;
  return false;
}

}  // namespace tolvani::e2e
