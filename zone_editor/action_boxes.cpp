/*
 * Converts between the text of the action frame's number boxes, the fields of a stored action, and
 * numbers, holding values to 0..kFieldMaximum.
 */
#include "zone_editor/action_boxes.h"

#include <algorithm>
#include <cctype>

#include "store/text_fields.h"

namespace tolvani::zone_editor {

namespace {

// Clamped in 64 bits to the box range: -5 gives 0, and 40000 gives 32767.
std::int32_t held(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kFieldMaximum));
}

}  // namespace

std::string digitsOnly(std::string_view typed) {
  std::string digits;
  for (const char c : typed)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  // Compared as text, so that no length of digits overflows.
  const std::string highest = std::to_string(kFieldMaximum);
  // Leading zeros are skipped only for the comparison, so "0040000" counts as 40000 and becomes
  // "32767", while "00123" is kept with its zeros. For empty or all-zero digits, npos is held to
  // the length and the value is empty.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  const std::string_view value = std::string_view(digits).substr(first);
  if (value.size() > highest.size() || (value.size() == highest.size() && value > highest)) return highest;
  return digits;
}

std::optional<std::string> fieldFromAction(std::string_view field) {
  const auto value = store::wholeNumber(field);
  if (!value) return std::nullopt;
  return std::to_string(held(*value));
}

std::optional<std::int32_t> fieldNumber(std::string_view box) {
  // A box holds a number only when every character is a digit and the value is in range: "12a" and
  // "99999" differ from their digitsOnly form and give nothing.
  if (box.empty() || digitsOnly(box) != box) return std::nullopt;
  return store::number(box);
}

}  // namespace tolvani::zone_editor
