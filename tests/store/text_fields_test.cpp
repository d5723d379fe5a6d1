// The two number readers that every stored text goes through.

#include "store/text_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tolvani::store {
namespace {

// kMin and kMax are the 32-bit bounds. The lenient cases probe each bound and one step past it,
// and 64-bit and longer texts, which must clamp rather than wrap.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Texts from damaged entries reach the lenient reader during a run: none may overflow.
TEST(TextFields, TheLenientReaderTakesOneSignAndHoldsEveryTextTo32Bits) {
  const struct {
    const char* text;
    std::int32_t number;
  } cases[] = {
      {"65", 65},
      {"  -12abc", -12},
      {"+7", 7},
      {"", 0},
      {"-", 0},
      {"abc", 0},
      {"--5", 0},
      {"+-5", 0},
      {"-+5", 0},
      {"- 5", 0},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"9223372036854775807", kMax},
      {"-9223372036854775808", kMin},
      {"--9223372036854775808", 0},
      {"18446744073709551616", kMax},
      {"-99999999999999999999999999999", kMin},
      {"00000000000000000000000000042", 42},
  };
  // The quoted text is printed with each failure so that an empty or space-led input stays
  // visible.
  for (const auto& c : cases) EXPECT_EQ(number(c.text), c.number) << '"' << c.text << '"';
}

TEST(TextFields, TheStrictReaderTakesOnlyAWholeNumberWithin32Bits) {
  EXPECT_EQ(wholeNumber("-2147483648"), kMin);
  EXPECT_EQ(wholeNumber("2147483647"), kMax);
  // Unlike the lenient reader, a plus sign, any space, an exponent or one past the maximum gives
  // no number instead of a clamped or partial one.
  for (const char* text : {"", "-", "--5", "+5", " 5", "5 ", "2147483648", "1e3"})
    EXPECT_EQ(wholeNumber(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace tolvani::store
