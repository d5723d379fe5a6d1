#pragma once
// The property controls of an action frame for the kinds it shares between windows:
// mouse movement, mouse button and key. The stick zone editors and the throttle dialog
// carry them under the same names; each window adds its own kinds, their property
// frames and the rules it follows.

#include <array>
#include <string>

#include "platform/form.h"
#include "platform/injector.h"
#include "store/key_mode.h"
#include "ui/key_box.h"

namespace tolvani::ui {

// The captions of the property frames at design; the key frame's caption shows the key.
inline constexpr const char* kProperty = "Eigenschaft";
inline constexpr const char* kKeyEnter = "Taste: 13 - Enter";

// Captions that the action frames and the button dialog show alike: the mouse options by
// number, the label beside a wheel step, the repeat box and the labels around a time.
inline constexpr std::array<const char*, 5> kMouseCaptions = {
    "Linke Maustaste", "Rechte Maustaste", "Maustaste Mitte", "Scrollrad Plus", "Scrollrad Minus"};
inline constexpr const char* kWheelStepCaption = "Scrollsprung";
// What a wheel step box shows until the user types: one notch, so that a press turns the wheel
// once. A smaller step turns it only once such steps add up to a notch.
inline const std::string kOneNotch = std::to_string(platform::mouse::WheelDelta);
inline constexpr const char* kRepeatCaption = "Tastendruck wiederholen";
inline constexpr const char* kTimeCaption = "Zeit:";
inline constexpr const char* kMsCaption = "mSek";

// Key mode e: only "drücken und loslassen" takes a hold time and a repeat, and the repeat
// time only while the repeat is ticked. The boxes keep their values.
inline void enableForMode(int e, platform::CheckBox& repeat, platform::TextBox& holdTime,
                          platform::TextBox& repeatTime) {
  const bool pressAndRelease = e == store::kPressRelease;
  repeat.enabled = pressAndRelease;
  holdTime.enabled = pressAndRelease;
  repeatTime.enabled = pressAndRelease && repeat.value == 1;
}

struct ActionPanel {
  // Mouse movement: the direction; the interval (0) and the step (1).
  std::array<platform::OptionButton, 4> Option2{};
  std::array<platform::TextBox, 2> txtSchritt{{{"1"}, {"1"}}};
  // Mouse button: the option, and the wheel steps of options 3 and 4.
  std::array<platform::OptionButton, 5> optMaus{};
  platform::TextBox txtScrollPlus{kOneNotch};
  platform::TextBox txtScrollMinus{kOneNotch};
  // Key: the mode, the capture box, the hold time (0) and the repeat time (1), the repeat box.
  std::array<platform::OptionButton, 2> optEig{};
  platform::TextBox txtTaste{kClickHere};
  std::array<platform::TextBox, 2> txtZeit{{{"1"}, {"0"}}};
  platform::CheckBox Check1;

  // The repeat box was ticked or unticked.
  void enableRepeatTime() { txtZeit[1].enabled = Check1.value == 1; }
};

}  // namespace tolvani::ui
