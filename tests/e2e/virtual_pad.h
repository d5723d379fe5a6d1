#pragma once
// An SDL virtual pad in the place of joystick 0, shaped as the pad reader expects
// a pad: six axes, twelve buttons and one hat. SDL's joystick subsystem must be
// running (a pad reader starts it) for as long as the pad lives.

#include <SDL.h>

namespace tolvani::e2e {

class VirtualPad {
 public:
  VirtualPad() : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1)) {
    if (index_ == 0) handle_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    if (handle_ != nullptr) SDL_JoystickClose(handle_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Attached as joystick 0 and open.
  bool ok() const { return handle_ != nullptr; }
  void button(int n, bool down) { SDL_JoystickSetVirtualButton(handle_, n, down ? 1 : 0); }
  // SDL_HAT_CENTERED, SDL_HAT_UP, SDL_HAT_RIGHTUP, ...
  void hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }
  // Axis i in the reader's order X, Y, Z, R, U, V; -32768 .. 32767 reads as 0 .. 65535.
  void axis(int i, Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, i, value); }

 private:
  int index_;
  SDL_Joystick* handle_ = nullptr;
};

}  // namespace tolvani::e2e
