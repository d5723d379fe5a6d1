/*
 * Parses whole decimal numbers from action fields.
 */
#include "engine/action_fields.h"

#include <charconv>

namespace tolvani::engine {

std::optional<std::int32_t> ganzeZahl(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // ptr != end rejects trailing text such as "12a"; an overflow comes back through ec.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace tolvani::engine
