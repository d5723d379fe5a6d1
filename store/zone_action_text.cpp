/*
 * Reads and writes the comma-separated action texts of the zone kinds. Each reader splits the
 * text, checks the fields its kind needs with wholeNumber or choice, and returns nothing when any
 * of them fails. Readers never look at field 0, so the caller must already have taken the kind
 * from the text. Each writer rebuilds the text through connect with the kind digit first.
 */
#include "store/zone_action_text.h"

#include "store/key_mode.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/text_fields.h"

namespace tolvani::store {

namespace {

// Puts commas only between numbers, so {2, 0, 65} gives "2,0,65" and an empty list gives "".
std::string connect(std::initializer_list<std::int32_t> fields) {
  std::string out;
  for (const std::int32_t f : fields) {
    if (!out.empty()) out += ',';
    out += std::to_string(f);
  }
  return out;
}

// A direction or mouse option: exactly one digit from 0 to highest, as the editor writes it.
std::optional<std::int32_t> choice(const std::string& text, std::int32_t highest) {
  // The length check leaves only single characters to wholeNumber, so "01", "-0" and "10" are
  // refused even where their value is in range.
  const auto value = text.size() == 1 ? wholeNumber(text) : std::nullopt;
  if (!value || *value < 0 || *value > highest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<MouseMove> readMouseMove(std::string_view action) {
  const auto f = split(action, ',');
  const auto direction = choice(field(f, 1), Unten);
  const auto step = wholeNumber(field(f, 2));
  const auto interval = wholeNumber(field(f, 3));
  if (!direction || !step || !interval) return std::nullopt;
  return MouseMove{*direction, *step, *interval};
}

std::string writeMouseMove(const MouseMove& m) {
  return connect({kMausbewegung, m.direction, m.step, m.interval});
}

std::optional<MouseButton> readMouseButton(std::string_view action) {
  const auto f = split(action, ',');
  const auto option = choice(field(f, 1), kWheelMinus);
  if (!option) return std::nullopt;
  // A wheel option with a missing or unreadable amount still reads, with wheel empty; writing it
  // back then puts 0 in its place.
  return MouseButton{*option, isWheel(*option) ? wholeNumber(field(f, 2)) : std::nullopt};
}

std::string writeMouseButton(const MouseButton& m) {
  if (isWheel(m.option)) return connect({kMaustaste, m.option, m.wheel.value_or(0)});
  return connect({kMaustaste, m.option});
}

std::optional<ZoneKey> readZoneKey(std::string_view action) {
  const auto f = split(action, ',');
  const auto mode = wholeNumber(field(f, 1));
  const auto key = wholeNumber(field(f, 2));
  if (!mode || !key) return std::nullopt;
  // A real key needs only the mode and the key, and any later fields are ignored. Other modes also
  // need hold time and repeat; any repeat value other than 1 means no repetition, and then the
  // pause field is not read.
  if (*mode == kReal) return ZoneKey{*key, true, 0, false, 0};
  const auto holdTime = wholeNumber(field(f, 3));
  const auto repeat = wholeNumber(field(f, 4));
  if (!holdTime || !repeat) return std::nullopt;
  if (*repeat != 1) return ZoneKey{*key, false, *holdTime, false, 0};
  const auto pause = wholeNumber(field(f, 5));
  if (!pause) return std::nullopt;
  return ZoneKey{*key, false, *holdTime, true, *pause};
}

std::string writeZoneKey(const ZoneKey& t) {
  // The zero hold time and repeat keep the real key's text at five fields.
  if (t.real) return connect({kTastatur, kReal, t.key, 0, 0});
  return connect({kTastatur, kPressRelease, t.key, t.holdTime, t.repeat ? 1 : 0,
                  t.repeat ? t.pause : 0});
}

int absoluteMode(std::string_view action) {
  if (action.size() < 3) return kCentre;
  // digit gives -1 for a non-digit, so any third character other than "0" or "1" selects the
  // Egoshooter.
  const int mode = digit(action[2]);
  return mode == kCentre || mode == kFollow ? mode : kEgoshooter;
}

EgoScales readEgoScales(std::string_view action) {
  const auto f = split(action, ',');
  // Fields 2 and 3, because field 0 holds the kind and field 1 the mode.
  return {wholeNumber(field(f, 2)), wholeNumber(field(f, 3))};
}

std::string writeAbsolutePosition(int mode, std::int32_t scaleX, std::int32_t scaleY) {
  if (mode == kEgoshooter) return connect({kAbsolutePosition, kEgoshooter, scaleX, scaleY});
  return connect({kAbsolutePosition, mode});
}

}  // namespace tolvani::store
