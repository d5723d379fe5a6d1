#pragma once
// Helpers for the delimited texts that entries and actions travel as.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvani::engine {

// Splits at every separator; "" gives one empty piece, as the stored formats expect.
std::vector<std::string> split(std::string_view text, char separator);
// The whole number at the start of text (blanks and a sign allowed before it);
// 0 when the text does not begin with a number.
std::int32_t zahl(std::string_view text);
// Field i of pieces, or "" when there are fewer pieces.
const std::string& feld(const std::vector<std::string>& pieces, std::size_t i);

}  // namespace tolvani::engine
