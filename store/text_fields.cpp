/*
 * Splits delimited text into pieces and reads whole numbers from those pieces at two levels of
 * strictness. split cuts text at a separator, and field fetches a piece by index with an empty
 * fallback, so callers can ask for fields past the end without checking the count. number reads
 * leniently and saturates at the 32-bit limits, while wholeNumber accepts only a complete decimal
 * number that fits.
 */
#include "store/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace tolvani::store {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, at - start));
    // Skipping the separator leaves start at text.size() when the separator is last, so "a," ends
    // with an empty second piece.
    start = at + 1;
  }
}

const std::string& field(const std::vector<std::string>& pieces, std::size_t i) {
  // The static gives the out-of-range case a reference that outlives the call, where a temporary
  // would dangle.
  static const std::string empty;
  return i < pieces.size() ? pieces[i] : empty;
}

std::int32_t number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // One sign at most: the digits are read without one, so a second sign is no number.
  if (i == text.size() || text[i] < '0' || text[i] > '9') return 0;
  // The magnitude is held to one past the 32-bit range, so negating it never overflows.
  constexpr std::uint64_t kLimit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::uint64_t magnitude = 0;
  // from_chars stops at the first non-digit, so "12abc" reads 12; a digit run too long even for 64
  // bits reports out of range and is set to the limit. For example, "-2147483648" gives kLimit,
  // which negates exactly to the 32-bit minimum, while "2147483648" is clamped to 2147483647.
  if (std::from_chars(text.data() + i, text.data() + text.size(), magnitude).ec ==
          std::errc::result_out_of_range ||
      magnitude > kLimit)
    magnitude = kLimit;
  const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int32_t> wholeNumber(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes neither blanks nor a "+", and the end check rejects trailing text, so " 5",
  // "+5" and "5 " all give nullopt.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace tolvani::store
