#pragma once
// The run window's twelve filter scroll bars HScroll1(0..11): for each stick axis
// the window length, the minimum count and the tolerance of its de-jitter filter,
// each stored in a column of Sensible (left stick) or SensibleR (right stick).

#include <array>
#include <cstdint>

#include "store/logical_axes.h"

namespace tolvani::store {

enum class FilterRolle : std::uint8_t { Fensterlaenge, Mindestzahl, Toleranz };

struct FilterBalken {
  Achse achse;
  FilterRolle rolle;
  int min;
  int max;
  int standard;     // the value of a scheme without a row (the column default)
  int bericht;      // the run window's report box Text3 of the axis
  bool linkerStick; // Sensible, else SensibleR
  int spalte;       // the column's position in its table
  const char* name; // the column's name
};

// By bar index.
inline constexpr std::array<FilterBalken, 12> kFilterBalken{{
    {Achse::ly, FilterRolle::Fensterlaenge, 1, 30, 30, 1, true, 1, "FensterLY"},
    {Achse::ly, FilterRolle::Mindestzahl, 0, 15, 0, 1, true, 3, "MindestLY"},
    {Achse::lx, FilterRolle::Fensterlaenge, 1, 30, 30, 0, true, 2, "FensterLX"},
    {Achse::lx, FilterRolle::Mindestzahl, 0, 15, 0, 0, true, 4, "MindestLX"},
    {Achse::ly, FilterRolle::Toleranz, 0, 1000, 400, 1, true, 5, "ToleranzLY"},
    {Achse::lx, FilterRolle::Toleranz, 0, 1000, 400, 0, true, 6, "ToleranzLX"},
    {Achse::rx, FilterRolle::Fensterlaenge, 1, 30, 30, 2, false, 1, "FensterRX"},
    {Achse::rx, FilterRolle::Mindestzahl, 0, 15, 0, 2, false, 3, "MindestRX"},
    {Achse::ry, FilterRolle::Fensterlaenge, 1, 30, 30, 3, false, 2, "FensterRY"},
    {Achse::ry, FilterRolle::Mindestzahl, 0, 15, 0, 3, false, 4, "MindestRY"},
    {Achse::rx, FilterRolle::Toleranz, 0, 1000, 400, 2, false, 5, "ToleranzRX"},
    {Achse::ry, FilterRolle::Toleranz, 0, 1000, 400, 3, false, 6, "ToleranzRY"},
}};

// The key-repeat interval HScroll2, the last column of Sensible.
struct WiederholBalken {
  int min;
  int max;
  int standard;
  int spalte;
  const char* name;
};
inline constexpr WiederholBalken kWiederholBalken{0, 500, 0, 7, "Wiederholrate"};

// The bar of an axis in a role.
constexpr int filterBalkenIndex(Achse achse, FilterRolle rolle) {
  for (int i = 0; i < static_cast<int>(kFilterBalken.size()); ++i)
    if (kFilterBalken[static_cast<std::size_t>(i)].achse == achse &&
        kFilterBalken[static_cast<std::size_t>(i)].rolle == rolle)
      return i;
  return -1;
}

}  // namespace tolvani::store
