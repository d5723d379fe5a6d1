#pragma once
// The five mouse options that button entries, zone actions and throttle fields name:
// 0 "Linke Maustaste", 1 "Rechte Maustaste", 2 "Maustaste Mitte", 3 "Scrollrad Plus",
// 4 "Scrollrad Minus". A button option goes down and up; a wheel option turns once.

#include <array>
#include <cstdint>

#include "platform/injector.h"

namespace tolvani::store {

enum MouseOptionNumber : std::int32_t {
  kLeftMouseButton,
  kRightMouseButton,
  kMiddleMouseButton,
  kWheelPlus,
  kWheelMinus,
};

// Whether option n is a button that is held rather than a wheel turn.
inline bool isMouseButton(std::int32_t n) {
  return n >= kLeftMouseButton && n <= kMiddleMouseButton;
}
// Whether option n turns the wheel, and so carries a wheel amount.
inline bool isWheel(std::int32_t n) { return n == kWheelPlus || n == kWheelMinus; }

struct MouseOption {
  std::uint32_t down;  // the event flags of the press (the wheel for a wheel option)
  std::uint32_t up;    // of the release; 0 for a wheel option, which has none
  std::int32_t wheel;      // the wheel's direction: +1 forward, -1 back, 0 for a button
};

// By option number.
inline constexpr std::array<MouseOption, 5> kMouseOptions{{
    {platform::mouse::LeftDown, platform::mouse::LeftUp, 0},
    {platform::mouse::RightDown, platform::mouse::RightUp, 0},
    {platform::mouse::MiddleDown, platform::mouse::MiddleUp, 0},
    {platform::mouse::Wheel, 0, 1},
    {platform::mouse::Wheel, 0, -1},
}};

// Option n, or nullptr outside 0..4.
inline const MouseOption* mouseOption(std::int32_t n) {
  return n >= 0 && n < static_cast<std::int32_t>(kMouseOptions.size())
             ? &kMouseOptions[static_cast<std::size_t>(n)]
             : nullptr;
}

// -s without overflow: the one value that has no negative stays as it is.
inline std::int32_t minus(std::int32_t s) { return static_cast<std::int32_t>(-std::int64_t{s}); }

// The wheel amount of a wheel option turned by amount.
inline std::int32_t wheelAmount(const MouseOption& option, std::int32_t amount) {
  return option.wheel < 0 ? minus(amount) : amount;
}

}  // namespace tolvani::store
