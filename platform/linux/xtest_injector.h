#pragma once
// Keyboard and mouse input through the XTest extension, on a connection of its
// own, so that it never waits for the UI's event loop. Held keys repeat by the X
// server's own repeat, as the run asks (KeyboardRepeat).

#include <array>
#include <memory>
#include <cstdint>

#include "platform/injector.h"
#include "platform/linux/held_input_log.h"
#include "platform/linux/primary_monitor.h"
#include "platform/linux/x_keymap.h"
#include "platform/linux/keyboard_repeat.h"

typedef struct _XDisplay Display;

namespace tolvani::platform {

class XTestInjector : public Injector {
 public:
  // Opens $DISPLAY; throws std::runtime_error when there is no display or it lacks XTest.
  // log, when given, is told what the server holds whenever a key or one of buttons 1..3
  // goes down or up.
  explicit XTestInjector(HeldInputLog* log = nullptr);
  // Gives the desktop's repeat back, should the keyboard still have the run's.
  ~XTestInjector() override = default;
  XTestInjector(const XTestInjector&) = delete;
  XTestInjector& operator=(const XTestInjector&) = delete;

  // A code outside the key table is skipped. The key-up goes to the keycode the
  // key-down pressed, even when the keymap changed in between. Virtual keys that
  // reach one keycode hold it together: it goes up with the last of them.
  void key(const KeyEvent& event) override;
  // Moves first, then the buttons, then the wheel, as the flags ask. Absolute
  // positions land on the primary monitor.
  void mouse(const MouseEvent& event) override;
  void repeat(std::uint16_t vk, int ms) override;
  void settle() override;

  // The connection's descriptor: readable when the server has sent events, which
  // takeEvents() takes in and acts on (the desktop's changes of the key repeat among them).
  // They are taken in before every key and mouse event too.
  int connection() const;
  void takeEvents();

 private:
  // The keyboard's repeat for the keys held now.
  void setRepeat();
  // The events that its own round trips left in the connection's queue, which its
  // descriptor no longer announces.
  void takeQueuedEvents();
  // One key (a keycode) or button going down or up, told to the log.
  void fake(bool key, unsigned code, bool down);
  void tell();
  void click(unsigned button);
  void wheel(std::int32_t amount);

  // Closed last, after every part that uses it.
  struct Closer {
    void operator()(Display* display) const;
  };
  std::unique_ptr<Display, Closer> connection_;
  Display* display_;
  HeldInputLog* log_;
  HeldInput held_;
  XKeymap keymap_;
  PrimaryMonitor primary_;
  KeyboardRepeat repeat_;
  // The keycode each virtual key holds down, 0 when it is up.
  std::array<unsigned, 256> pressed_{};
  // The interval each virtual key repeats at while it is held, 0 when it does not repeat;
  // and when it went down, counted in key-downs.
  std::array<int, 256> repeatMs_{};
  std::array<std::uint64_t, 256> pressedAt_{};
  std::uint64_t keyDowns_ = 0;
  // How many virtual keys hold each keycode down.
  std::array<int, 256> holders_{};
  // Wheel amounts short of a whole detent, kept per direction.
  std::int64_t wheelForward_ = 0;
  std::int64_t wheelBackward_ = 0;
};

}  // namespace tolvani::platform
