#pragma once
// The run window's twelve filter scroll bars HScroll1(0..11): for each stick axis
// the window length, the minimum count and the tolerance of its de-jitter filter,
// each stored in a column of Sensible (left stick) or SensibleR (right stick).

#include <array>
#include <cstdint>

#include "store/logical_axes.h"

namespace tolvani::store {

enum class FilterRole : std::uint8_t { WindowLength, MinCount, Tolerance };

struct FilterBar {
  Axis axis;
  FilterRole role;
  int min;
  int max;
  int standard;     // the value of a scheme without a row (the column default)
  int report;      // the run window's report box Text3 of the axis
  bool leftStick; // Sensible, else SensibleR
  int column;       // the column's position in its table
  const char* name; // the column's name
};

// By bar index.
inline constexpr std::array<FilterBar, 12> kFilterBars{{
    {Axis::ly, FilterRole::WindowLength, 1, 30, 30, 1, true, 1, "FensterLY"},
    {Axis::ly, FilterRole::MinCount, 0, 15, 0, 1, true, 3, "MindestLY"},
    {Axis::lx, FilterRole::WindowLength, 1, 30, 30, 0, true, 2, "FensterLX"},
    {Axis::lx, FilterRole::MinCount, 0, 15, 0, 0, true, 4, "MindestLX"},
    {Axis::ly, FilterRole::Tolerance, 0, 1000, 400, 1, true, 5, "ToleranzLY"},
    {Axis::lx, FilterRole::Tolerance, 0, 1000, 400, 0, true, 6, "ToleranzLX"},
    {Axis::rx, FilterRole::WindowLength, 1, 30, 30, 2, false, 1, "FensterRX"},
    {Axis::rx, FilterRole::MinCount, 0, 15, 0, 2, false, 3, "MindestRX"},
    {Axis::ry, FilterRole::WindowLength, 1, 30, 30, 3, false, 2, "FensterRY"},
    {Axis::ry, FilterRole::MinCount, 0, 15, 0, 3, false, 4, "MindestRY"},
    {Axis::rx, FilterRole::Tolerance, 0, 1000, 400, 2, false, 5, "ToleranzRX"},
    {Axis::ry, FilterRole::Tolerance, 0, 1000, 400, 3, false, 6, "ToleranzRY"},
}};

// The key-repeat interval HScroll2, the last column of Sensible.
struct RepeatBar {
  int min;
  int max;
  int standard;
  int column;
  const char* name;
};
inline constexpr RepeatBar kRepeatBar{0, 500, 0, 7, "Wiederholrate"};

// The bar of an axis in a role.
constexpr int filterBarIndex(Axis axis, FilterRole role) {
  for (int i = 0; i < static_cast<int>(kFilterBars.size()); ++i)
    if (kFilterBars[static_cast<std::size_t>(i)].axis == axis &&
        kFilterBars[static_cast<std::size_t>(i)].role == role)
      return i;
  return -1;
}

}  // namespace tolvani::store
