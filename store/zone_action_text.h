#pragma once
// The Zone action text of one zone in one shift layer: the kind digit first, then
// the kind's fields, joined by "," with numbers as decimal text. Readers take the
// kind from the first character; a field that is no whole number makes its kind's
// reading fail, and the action then does nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/text_fields.h"

namespace tolvani::store {

// The kinds, by the digit that stands first in the text; the zone editor's kind options
// carry the same numbers.
enum ZoneActionKind : int {
  kMausbewegung,
  kMaustaste,
  kTastatur,
  kLeerfeld,
  kSperrfeld,
  kAbsolutePosition,
};

// The kind: the digit that is the text's first character; -1 for the empty text and any
// other first character, which names no kind.
inline int zoneKind(std::string_view action) {
  return action.empty() ? -1 : digit(action.front());
}
// The text of a kind without fields: "3" the cleared zone, "4" the blocked one.
inline std::string zoneKindText(int kind) { return std::to_string(kind); }
// Whether a stored action is no action at all: the empty field ("3") or no text.
inline bool isEmptyField(std::string_view action) {
  return action.empty() || (action.size() == 1 && zoneKind(action) == kLeerfeld);
}

// Kind 0: direction 0..3 (Links, Rechts, Oben, Unten), step, interval in ms.
struct MouseMove {
  std::int32_t direction = 0;
  std::int32_t step = 0;
  std::int32_t interval = 0;
};
std::optional<MouseMove> readMouseMove(std::string_view action);
std::string writeMouseMove(const MouseMove& m);

// Kind 1: mouse option 0..4 (store/mouse_options.h); the wheel amount of a wheel option
// (empty when missing).
struct MouseButton {
  std::int32_t option = 0;
  std::optional<std::int32_t> wheel{};
};
std::optional<MouseButton> readMouseButton(std::string_view action);
std::string writeMouseButton(const MouseButton& m);

// Kind 2: the key mode (store/key_mode.h) kReal holds the key while the stick stays, and
// any other mode presses it for the hold time and, with repetition, again after the pause.
struct ZoneKey {
  std::int32_t key = 0;
  bool real = true;
  std::int32_t holdTime = 0;
  bool repeat = false;
  std::int32_t pause = 0;
};
std::optional<ZoneKey> readZoneKey(std::string_view action);
std::string writeZoneKey(const ZoneKey& t);

// Kind 5's modes.
enum AbsoluteModes : int { kCentre, kFollow, kEgoshooter };
// Kind 5: the mode is the text's third character, the digit after "5,": "0" centres on
// the zone, "1" follows the stick, anything else is the Egoshooter; a text without it
// centres.
int absoluteMode(std::string_view action);
// The Egoshooter's horizontal and vertical scale (fields 2 and 3), each empty unless a whole number.
struct EgoScales {
  std::optional<std::int32_t> x;
  std::optional<std::int32_t> y;
};
EgoScales readEgoScales(std::string_view action);
// The centring and the following mode alone; the Egoshooter with both scales.
std::string writeAbsolutePosition(int mode, std::int32_t scaleX = 0, std::int32_t scaleY = 0);

}  // namespace tolvani::store
