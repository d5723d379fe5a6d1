// The stored texts of button entries and zone actions: one reader and one writer
// each, which the run window and the editing windows share.

#include <gtest/gtest.h>

#include "store/button_entry_text.h"
#include "store/zone_action_text.h"

namespace tolvani::store {
namespace {

TEST(ButtonEntryText, ReadsCommasFirstThenTheHyphensOfTheThirdPart) {
  struct Case {
    const char* text;
    EntryFields fields;
  };
  const Case cases[] = {
      {"1,65,1-300-200", {"1", "65", "1", "300", "200"}},
      {"10,0,0-0-0", {"10", "0", "0", "0", "0"}},
      {"1,66", {"1", "66", "", "", ""}},
      {",,--", {"", "", "", "", ""}},
      {"leer", {"leer", "", "", "", ""}},
      // A fourth comma part is not read: its hold time is no hold time, so the key
      // is held, not timed, wherever the entry is read.
      {"1,65,0,0-0-0", {"1", "65", "0", "", ""}},
      {"1,65,1,100-0", {"1", "65", "1", "", ""}},
      {"1,2,3-4-5-6-7", {"1", "2", "3", "4", "5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(readButtonEntry(c.text), c.fields) << c.text;
}

TEST(ButtonEntryText, WritesWhatItReadsAndTheShiftModeIsTheFifthCharacter) {
  for (const char* text : {"1,65,1-300-200", "10,0,0-0-0", "3,0,1-0-0", ",,--"})
    EXPECT_EQ(writeButtonEntry(readButtonEntry(text)), text);
  EXPECT_EQ(shiftMode("3,0,1-0-0"), 1);
  EXPECT_EQ(shiftMode("4,0,0-0-0"), 0);
  EXPECT_EQ(shiftMode("3,0"), 0);
  EXPECT_EQ(shiftMode("3,0,x-0-0"), 0);
}

TEST(ButtonEntryText, TheKindIsReadAsTextAndTheShiftKindByTheFirstCharacter) {
  struct Case {
    const char* text;
    int kind;
  };
  // The run compares Art as text: only a kind's number as written names it.
  const Case kinds[] = {{"0", kDigitUp},
                        {"1", kKey},
                        {"2", kDigitDown},
                        {"3", kShiftKey1},
                        {"4", kShiftKey2},
                        {"5", kMouse},
                        {"10", kUnassigned},
                        {"03", -1},
                        {"-0", -1},
                        {" 1", -1},
                        {"", -1},
                        {"leer", -1}};
  for (const auto& c : kinds) EXPECT_EQ(readEntryKind(c.text), c.kind) << c.text;
  const Case shifts[] = {{"3,0,1-0-0", kShiftKey1},
                         {"4,0,0-0-0", kShiftKey2},
                         {"30,0,0-0-0", kShiftKey1},
                         {"", -1},
                         {"leer", -1}};
  for (const auto& c : shifts) EXPECT_EQ(shiftKind(c.text), c.kind) << c.text;
}

TEST(ZoneActionText, TheKindIsTheFirstCharacter) {
  struct Case {
    const char* action;
    int kind;
  };
  const Case cases[] = {{"0,0,5,20", kMausbewegung},
                        {"1,3,120", kMaustaste},
                        {"2,0,65,0,0", kTastatur},
                        {"3", kLeerfeld},
                        {"4", kSperrfeld},
                        {"5,1", kAbsolutePosition},
                        {"", -1},
                        {"x,1", -1}};
  for (const auto& c : cases) EXPECT_EQ(zoneKind(c.action), c.kind) << c.action;
  EXPECT_EQ(zoneKindText(kLeerfeld), "3");
  EXPECT_EQ(zoneKindText(kSperrfeld), "4");
}

TEST(ZoneActionText, EachKindReadsBackWhatItsWriterWrote) {
  EXPECT_EQ(writeMouseMove({0, 5, 20}), "0,0,5,20");
  EXPECT_EQ(writeMouseButton({1, std::nullopt}), "1,1");
  EXPECT_EQ(writeMouseButton({3, 120}), "1,3,120");
  EXPECT_EQ(writeZoneKey({65, true, 0, false, 0}), "2,0,65,0,0");
  EXPECT_EQ(writeZoneKey({65, false, 100, true, 250}), "2,1,65,100,1,250");
  EXPECT_EQ(writeZoneKey({65, false, 100, false, 250}), "2,1,65,100,0,0");
  EXPECT_EQ(writeAbsolutePosition(1), "5,1");
  EXPECT_EQ(writeAbsolutePosition(2, 300, 40), "5,2,300,40");

  const auto b = readMouseMove("0,3,-4,15");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->direction, 3);
  EXPECT_EQ(b->step, -4);
  EXPECT_EQ(b->interval, 15);
  const auto t = readZoneKey("2,1,65,100,1,250");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->key, 65);
  EXPECT_FALSE(t->real);
  EXPECT_TRUE(t->repeat);
  EXPECT_EQ(t->pause, 250);
  EXPECT_EQ(readEgoScales("5,2,300,40").x, 300);
  EXPECT_EQ(readEgoScales("5,2,300,x").y, std::nullopt);
}

TEST(ZoneActionText, MalformedTextsReadAsNothing) {
  // Directions and options are one digit, as written; numbers are whole numbers.
  for (const char* text : {"0,01,5,20", "0,4,5,20", "0,0,5", "0,0,5x,20", "0,0,5,"})
    EXPECT_EQ(readMouseMove(text), std::nullopt) << text;
  for (const char* text : {"1", "1,5", "1,00", "1,-1"}) EXPECT_EQ(readMouseButton(text), std::nullopt) << text;
  EXPECT_EQ(readMouseButton("1,3")->wheel, std::nullopt) << "a wheel without an amount turns by nothing";
  // A key in mode 0 needs nothing after the key; mode 1 needs its hold time and flag,
  // and the pause only with repetition.
  EXPECT_TRUE(readZoneKey("2,0,65"));
  EXPECT_TRUE(readZoneKey("2,1,65,100,0"));
  for (const char* text : {"2", "2,0x,65", "2,0,A", "2,1,65,100", "2,1,65,100,1"})
    EXPECT_EQ(readZoneKey(text), std::nullopt) << text;
  // The mode of an absolute position is the third character.
  EXPECT_EQ(absoluteMode("5"), 0);
  EXPECT_EQ(absoluteMode("5,1"), 1);
  EXPECT_EQ(absoluteMode("5,2,300,40"), 2);
  EXPECT_EQ(absoluteMode("5,9"), 2);
  EXPECT_EQ(absoluteMode("5,x"), 2);
}

}  // namespace
}  // namespace tolvani::store
