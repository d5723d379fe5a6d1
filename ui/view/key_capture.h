#pragma once
// Key capture boxes. A key pressed in one comes out as the Windows virtual-key
// code that injection sends back as that same key, on whatever keyboard layout
// the X server has at that moment: a German "Z" key gives 90, which types "z".
//
// A window makes a text box a capture box with `new KeyCapture(box)` and
// connects `pressed` or `released` to its KeyDown or KeyUp handler:
//
//   auto* capture = new KeyCapture(text3);
//   connect(capture, &KeyCapture::released, this, [this](std::uint16_t vk) { ... });
//
// From then on the box types nothing itself, takes no input method (a dead key
// would swallow its own press and the next key's) and opens no menu for the
// menu key. Tab and Shift+Tab keep moving the focus and never reach the
// handlers, nor does the release of the Tab that brought the focus in; a held
// key's auto-repeat raises nothing. Clicks and focus stay the box's own.

#include <QObject>
#include <cstdint>
#include <optional>

class QKeyEvent;
class QWidget;

namespace tolvani::ui {

// The code of the key of a key event from the X server, taken from its keycode
// in the current keymap; nullopt for a key no code of the table reaches, and for
// an event without a keycode (one made up by a program rather than the server).
std::optional<std::uint16_t> virtualKeyOf(const QKeyEvent& event);

class KeyCapture : public QObject {
  Q_OBJECT

 public:
  // Lives as long as the box, its parent.
  explicit KeyCapture(QWidget* box);

 signals:
  void pressed(std::uint16_t vk);
  void released(std::uint16_t vk);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tolvani::ui
