#include "zone_editor/square.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tolvani::zone_editor {
namespace {

TEST(WholeUnitTest, HalvesGoToTheEvenNeighbour) {
  using L = std::numeric_limits<std::int32_t>;
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {32764.5, 32764},
      {32765.5, 32766},
      {199.4, 199},
      {199.6, 200},
      {65535, 65535},
      // A window without size scales the pointer to nonsense; it must not be undefined.
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e12, L::max()},
      {-1e12, L::min()},
      {std::numeric_limits<double>::infinity(), L::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeUnit(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace tolvani::zone_editor
