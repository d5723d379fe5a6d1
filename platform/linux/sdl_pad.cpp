/*
 * Reads joystick 0 through SDL with its events ignored, polling the pad's state into a JoyInfo on
 * each read. attach() keeps the open pad or reopens index 0, and watches its device node. read()
 * returns last_ without asking SDL while that watch reports nothing new. A device that failed to
 * open is remembered by instance id, so it is not opened again at every read.
 */
#include "platform/linux/sdl_pad.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/linux/sdl_subsystem.h"

namespace tolvani::platform {

namespace {

// Lies outside the angles, which run from 0 to 31500.
constexpr std::uint32_t kCentred = 65535;

// Hundredths of a degree clockwise from up.
std::uint32_t hatAngle(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP:
      return 0;
    case SDL_HAT_RIGHTUP:
      return 4500;
    case SDL_HAT_RIGHT:
      return 9000;
    case SDL_HAT_RIGHTDOWN:
      return 13500;
    case SDL_HAT_DOWN:
      return 18000;
    case SDL_HAT_LEFTDOWN:
      return 22500;
    case SDL_HAT_LEFT:
      return 27000;
    case SDL_HAT_LEFTUP:
      return 31500;
    default:
      // SDL_HAT_CENTERED and any other value give centred.
      return kCentred;
  }
}

}  // namespace

SdlPadReader::SdlPadReader() {
  // The pad drives other programs, so it must be read while they have the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!startSdlSubsystem(SDL_INIT_JOYSTICK))
    throw std::runtime_error(std::string("Der Joystick kann nicht gelesen werden: ") +
                             SDL_GetError());
  // Read by polling; queued events would pile up unread.
  SDL_JoystickEventState(SDL_IGNORE);
}

SdlPadReader::~SdlPadReader() {
  if (pad_ != nullptr) SDL_JoystickClose(pad_);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlPadReader::attach() {
  if (pad_ != nullptr && SDL_JoystickGetAttached(pad_) == SDL_TRUE) return true;
  // The watch is dropped before the pad closes, so a dead node is never consulted.
  watch_.reset();
  if (pad_ != nullptr) {
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
  }
  if (SDL_NumJoysticks() < 1) return false;
  const SDL_JoystickID first = SDL_JoystickGetDeviceInstanceID(0);
  // The same failed device at index 0 is skipped until another device comes first.
  if (first == failedInstance_) return false;
  pad_ = SDL_JoystickOpen(0);
  // A successful open clears the remembered failure to -1.
  failedInstance_ = pad_ == nullptr ? first : -1;
  if (pad_ == nullptr) return false;
  if (const char* path = SDL_JoystickPath(pad_)) {
    watch_ = std::make_unique<DeviceWatch>(path);
    // What came before the watch opened is SDL's to read now; what comes after is news.
    SDL_JoystickUpdate();
  }
  return true;
}

bool SdlPadReader::read(JoyInfo& out) {
  // Without a watch every read goes through SDL.
  if (pad_ != nullptr && watch_ != nullptr && !watch_->anyNews()) {
    out = last_;
    return true;
  }
  // Updating before attach lets SDL notice pads plugged in or out.
  SDL_JoystickUpdate();
  out = JoyInfo::neutral();
  if (!attach()) return false;

  std::uint32_t* const axes[] = {&out.dwXpos, &out.dwYpos, &out.dwZpos,
                                 &out.dwRpos, &out.dwUpos, &out.dwVpos};
  const int axisCount = SDL_JoystickNumAxes(pad_);
  // Only the first six axes are read; missing ones keep the neutral value.
  for (int i = 0; i < 6 && i < axisCount; ++i)
    *axes[i] = static_cast<std::uint32_t>(SDL_JoystickGetAxis(pad_, i) + 32768);

  const int buttonCount = SDL_JoystickNumButtons(pad_);
  // Button i sets bit i, up to 32 buttons.
  for (int i = 0; i < 32 && i < buttonCount; ++i)
    if (SDL_JoystickGetButton(pad_, i) != 0) out.dwButtons |= 1u << i;

  // Only the first hat is read.
  if (SDL_JoystickNumHats(pad_) > 0) out.dwPOV = hatAngle(SDL_JoystickGetHat(pad_, 0));
  last_ = out;
  return true;
}

}  // namespace tolvani::platform
