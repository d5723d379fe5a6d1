#include "store/throttle_text.h"

#include <gtest/gtest.h>

namespace tolvani::store {
namespace {

TEST(readThrottle, ReadsTheWrittenForms) {
  const struct {
    std::string text;
    ThrottleConfig config;
  } cases[] = {
      {"20/1-3-0-2(50,10,)/1-7-2-1(65,100,250)",
       {20, {{1, 3, "0", "2", "50", "10", ""}, {1, 7, "2", "1", "65", "100", "250"}}}},
      {"20/0-1-1-0(,,)/0-2-3-(,,)", {20, {{0, 1, "1", "0", "", "", ""}, {0, 2, "3", "", "", "", ""}}}},
      {"1/0-1-2-0(65,,)", {1, {{0, 1, "2", "0", "65", "", ""}}}},
      {"5", {5, {}}},
      // Parts stand in the order of the dialog's entries, not of F.
      {"5/0-4-1-1(,,)/0-2-1-0(,,)", {5, {{0, 4, "1", "1", "", "", ""}, {0, 2, "1", "0", "", "", ""}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readThrottle(c.text), c.config) << c.text;
    EXPECT_EQ(writeThrottle(c.config), c.text);
  }
  EXPECT_EQ(readThrottle(""), std::nullopt);
}

// A broken text never stops the reader: what breaks the grammar is left out, the rest stays.
TEST(readThrottle, LeavesOutWhatBreaksTheGrammar) {
  const ThrottleField field1{0, 1, "1", "0", "", "", ""};
  const struct {
    std::string text;
    ThrottleConfig config;
  } cases[] = {
      {"x/0-1-1-0(,,)", {0, {}}},  // no N: no field can be named
      {"-4/0-1-1-0(,,)", {0, {}}},
      {" 4/0-1-1-0(,,)", {0, {}}},
      {"99999999999/0-1-1-0(,,)", {0, {}}},
      {"4/0-1-1", {4, {}}},
      {"4/0-1-1-0(,,)/", {4, {field1}}},
      {"4//0-1-1-0(,,)", {4, {field1}}},
      {"4/0-0-1-0(,,)/0-5-1-0(,,)/0-a-1-0(,,)/0--1-0(,,)", {4, {}}},
      {"4/0-1-1-0(-1,,)", {4, {}}},  // a sign is a separator
      {"4/0-1-1-0(,,", {4, {}}},
      {"4/0-1-1-0,,)", {4, {}}},
      {"4/0-1-1-0(1,2)", {4, {}}},
      {"4/0-1-1-0(1,2,3,4)", {4, {}}},
      {"4/0-1-1-0(1,2,3)x", {4, {}}},
      {"4/0-1-1-0(1,2,3))", {4, {}}},
      {"4/0-1-1-0((1,2,3)", {4, {}}},
      {"4/0-1-1-0,1(1,2,3)", {4, {}}},
      {"4/0-1-1-0(,,)/0-9-1-0(,,)/1-2-2-1(65,100,)",
       {4, {field1, {1, 2, "2", "1", "65", "100", ""}}}},
      // A repeated field is kept in text order; readers take the first.
      {"4/0-2-1-0(,,)/1-2-2-0(65,,)",
       {4, {{0, 2, "1", "0", "", "", ""}, {1, 2, "2", "0", "65", "", ""}}}},
      // A kind or mode outside the tables, or a C that is no number, is the reader's business.
      {"4/x-1-9-7(a,b,c)", {4, {{0, 1, "9", "7", "a", "b", "c"}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(readThrottle(c.text), c.config) << c.text;
}

TEST(throttleFieldIndex, FindsTheFieldOfAPosition) {
  const struct {
    int N;
    std::int32_t p;
    int field;
  } cases[] = {
      {4, 0, 1},       {4, 16383, 1},  {4, 16384, 2}, {4, 32767, 2},    {4, 32768, 3},
      {4, 49151, 3},   {4, 49152, 4},  {4, 65534, 4}, {4, 65535, 4},    {20, 3276, 1},
      {20, 3277, 2},   {20, 6553, 2},  {20, 6554, 3}, {1, 65534, 1},    {1, 65535, 1},
      {0, 100, 0},     {-3, 100, 0},   {4, -5, 1},    {4, 70000, 4},    {2000000000, 0, 1},
      {2000000000, 65535, 2000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(throttleFieldIndex(c.N, c.p), c.field) << c.N << " " << c.p;
}

// Every position against the rule itself: the smallest i with p < i * (65535 / N), and
// the last field where no bound lies above p.
TEST(throttleFieldIndex, FollowsTheRuleForEveryPosition) {
  for (int N = 1; N <= 20; ++N) {
    const double width = 65535.0 / N;
    for (std::int32_t p = 0; p <= 65535; ++p) {
      int expected = N;
      for (int i = 1; i <= N && expected == N; ++i)
        if (p < static_cast<double>(i) * width) expected = i;
      ASSERT_EQ(throttleFieldIndex(N, p), expected) << N << " " << p;
    }
    EXPECT_EQ(throttleFieldIndex(N, 65535), N) << N;
  }
}

}  // namespace
}  // namespace tolvani::store
