#pragma once
// The five mouse options that button entries, zone actions and throttle fields name:
// 0 "Linke Maustaste", 1 "Rechte Maustaste", 2 "Maustaste Mitte", 3 "Scrollrad Plus",
// 4 "Scrollrad Minus". A button option goes down and up; a wheel option turns once.

#include <array>
#include <cstdint>

#include "platform/injector.h"

namespace tolvani::store {

enum MausOptionNummer : std::int32_t {
  kLinkeMaustaste,
  kRechteMaustaste,
  kMaustasteMitte,
  kScrollradPlus,
  kScrollradMinus,
};

// Whether option n is a button that is held rather than a wheel turn.
inline bool istMausknopf(std::int32_t n) { return n >= kLinkeMaustaste && n <= kMaustasteMitte; }
// Whether option n turns the wheel, and so carries a wheel amount.
inline bool istScrollrad(std::int32_t n) { return n == kScrollradPlus || n == kScrollradMinus; }

struct MausOption {
  std::uint32_t runter;  // the event flags of the press (the wheel for a wheel option)
  std::uint32_t hoch;    // of the release; 0 for a wheel option, which has none
  std::int32_t rad;      // the wheel's direction: +1 forward, -1 back, 0 for a button
};

// By option number.
inline constexpr std::array<MausOption, 5> kMausOptionen{{
    {platform::mouse::LeftDown, platform::mouse::LeftUp, 0},
    {platform::mouse::RightDown, platform::mouse::RightUp, 0},
    {platform::mouse::MiddleDown, platform::mouse::MiddleUp, 0},
    {platform::mouse::Wheel, 0, 1},
    {platform::mouse::Wheel, 0, -1},
}};

// Option n, or nullptr outside 0..4.
inline const MausOption* mausOption(std::int32_t n) {
  return n >= 0 && n < static_cast<std::int32_t>(kMausOptionen.size())
             ? &kMausOptionen[static_cast<std::size_t>(n)]
             : nullptr;
}

// -s without overflow: the one value that has no negative stays as it is.
inline std::int32_t minus(std::int32_t s) { return static_cast<std::int32_t>(-std::int64_t{s}); }

// The wheel amount of a wheel option turned by menge.
inline std::int32_t radMenge(const MausOption& option, std::int32_t menge) {
  return option.rad < 0 ? minus(menge) : menge;
}

}  // namespace tolvani::store
