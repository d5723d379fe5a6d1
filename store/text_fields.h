#pragma once
// Reading the delimited texts that entries, actions and the throttle configuration
// travel as: splitting at a separator, and the number readers every reader uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvani::store {

// Splits at every separator; n separators give n + 1 pieces, "" gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
// Field i of pieces, or "" when there are fewer pieces.
const std::string& field(const std::vector<std::string>& pieces, std::size_t i);

// The value of a decimal digit; -1 for any other character.
inline int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// The lenient reader: the whole number at the start of text (blanks and one sign allowed
// before it, anything after it ignored), held to the 32-bit range however long it is; 0
// when the text does not begin with a number.
std::int32_t number(std::string_view text);
// The strict reader: a whole decimal number with an optional leading "-" and nothing
// around it; nullopt for any other text, the empty text included, and beyond 32 bits.
std::optional<std::int32_t> wholeNumber(std::string_view text);
// The exact reader, for fields compared as text: the number whose decimal form text is
// exactly ("03", "-0", " 1" and "" are none); -1 for any other text.
inline int exactNumber(std::string_view text) {
  const auto n = wholeNumber(text);
  return n && std::to_string(*n) == text ? *n : -1;
}

}  // namespace tolvani::store
