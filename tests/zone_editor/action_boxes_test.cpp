/*
 * Checks three helpers for number boxes: one that keeps only digits from typed text, one that
 * turns a stored text field into box text, and one that reads a box back as a number, all bounded
 * to 0..32767.
 */
#include "zone_editor/action_boxes.h"

#include <gtest/gtest.h>

namespace tolvani::zone_editor {
namespace {

// Every non-digit is dropped. Leading zeros stay unless the value is capped, and any digit run
// above 32767 becomes 32767, so "000032768" gives "32767".
TEST(DigitsOnlyTest, KeepsTheDigitsHeldToTheRange) {
  const struct {
    const char* typed;
    const char* box;
  } cases[] = {
      {"", ""},           {"abc", ""},          {"12a3", "123"},         {"-5", "5"},
      {"1,5", "15"},      {"0007", "0007"},     {"32767", "32767"},      {"32768", "32767"},
      {"000032768", "32767"}, {"99999999999999999999999", "32767"}, {" 4 2 ", "42"},
  };
  for (const auto& c : cases) EXPECT_EQ(digitsOnly(c.typed), c.box) << c.typed;
}

// A stored field must be a plain integer; negatives clamp to 0 and larger values to 32767.
TEST(FieldFromActionTest, StoredFieldsBecomeNumbersInRangeOrNothing) {
  EXPECT_EQ(fieldFromAction("200"), "200");
  EXPECT_EQ(fieldFromAction("-20"), "0");
  EXPECT_EQ(fieldFromAction("40000"), "32767");
  EXPECT_EQ(fieldFromAction(""), std::nullopt);
  EXPECT_EQ(fieldFromAction("1.5"), std::nullopt);
  EXPECT_EQ(fieldFromAction(" 3"), std::nullopt);
}

// Unlike fieldFromAction, nothing is clamped here.
TEST(FieldNumberTest, OnlyABoxOfDigitsHoldsANumber) {
  EXPECT_EQ(fieldNumber("0"), 0);
  EXPECT_EQ(fieldNumber("0007"), 7);
  EXPECT_EQ(fieldNumber("32767"), 32767);
  EXPECT_EQ(fieldNumber(""), std::nullopt);
  EXPECT_EQ(fieldNumber("1,5"), std::nullopt);
  EXPECT_EQ(fieldNumber("40000"), std::nullopt);
}

}  // namespace
}  // namespace tolvani::zone_editor
