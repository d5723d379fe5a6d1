#include "zone_editor/action_boxes.h"

#include <gtest/gtest.h>

namespace tolvani::zone_editor {
namespace {

TEST(ZiffernfeldTest, KeepsTheDigitsHeldToTheRange) {
  const struct {
    const char* getippt;
    const char* box;
  } cases[] = {
      {"", ""},           {"abc", ""},          {"12a3", "123"},         {"-5", "5"},
      {"1,5", "15"},      {"0007", "0007"},     {"32767", "32767"},      {"32768", "32767"},
      {"000032768", "32767"}, {"99999999999999999999999", "32767"}, {" 4 2 ", "42"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ziffernfeld(c.getippt), c.box) << c.getippt;
}

TEST(FeldAusAktionTest, StoredFieldsBecomeNumbersInRangeOrNothing) {
  EXPECT_EQ(FeldAusAktion("200"), "200");
  EXPECT_EQ(FeldAusAktion("-20"), "0");
  EXPECT_EQ(FeldAusAktion("40000"), "32767");
  EXPECT_EQ(FeldAusAktion(""), std::nullopt);
  EXPECT_EQ(FeldAusAktion("1.5"), std::nullopt);
  EXPECT_EQ(FeldAusAktion(" 3"), std::nullopt);
}

TEST(FeldZahlTest, OnlyABoxOfDigitsHoldsANumber) {
  EXPECT_EQ(FeldZahl("0"), 0);
  EXPECT_EQ(FeldZahl("0007"), 7);
  EXPECT_EQ(FeldZahl("32767"), 32767);
  EXPECT_EQ(FeldZahl(""), std::nullopt);
  EXPECT_EQ(FeldZahl("1,5"), std::nullopt);
  EXPECT_EQ(FeldZahl("40000"), std::nullopt);
}

}  // namespace
}  // namespace tolvani::zone_editor
