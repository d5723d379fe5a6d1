#include "store/filter_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/record_set.h"
#include "store/database.h"

namespace tolvani::store {

namespace {

using platform::DbError;

// One stored value: its scroll bar, the bar's range, and the value of a scheme
// without a row (the column default).
struct Setting {
  int bar;  // HScroll1 index; -1 for the repeat interval HScroll2
  int min;
  int max;
  int standard;
};

// Columns 1.. of the table in their order; each pair takes the vertical axis first.
constexpr std::array<Setting, 7> kLinks{{
    {0, 1, 30, 30},
    {2, 1, 30, 30},
    {1, 0, 15, 0},
    {3, 0, 15, 0},
    {4, 0, 1000, 400},
    {5, 0, 1000, 400},
    {-1, 0, 500, 0},
}};
constexpr std::array<Setting, 6> kRechts{{
    {6, 1, 30, 30},
    {8, 1, 30, 30},
    {7, 0, 15, 0},
    {9, 0, 15, 0},
    {10, 0, 1000, 400},
    {11, 0, 1000, 400},
}};

int barValue(const FilterBars& bars, const Setting& s) {
  return s.bar < 0 ? bars.repeatInterval() : bars.filterValue(s.bar);
}

void setBar(FilterBars& bars, const Setting& s, int value) {
  if (s.bar < 0)
    bars.setRepeatInterval(value);
  else
    bars.setFilterValue(s.bar, value);
}

// A stored value the bar can take: a missing value or a text that is no number
// gives the default, anything else is clamped into the bar's range.
int barValueOf(const platform::Value& v, const Setting& s) {
  if (v.isNull() || (v.isText() && v.toText() != std::to_string(v.toInt()))) return s.standard;
  return static_cast<int>(std::clamp<std::int64_t>(v.toInt(), s.min, s.max));
}

template <std::size_t N>
void lesenSchreiben(Store& store, FilterBars& bars, int mode, const char* table,
                    const std::array<Setting, N>& settings) {
  const std::string& scheme = store.state.AktuellesSchema;
  // Bar values to set once the database is closed; a scheme without a row keeps
  // its repeat interval as it is.
  std::vector<std::pair<const Setting*, int>> load;
  {
    auto db = DatenbankOeffnen(store);
    if (!db) return;
    try {
      auto rs = db->select(table, {{"Schemaname", scheme}});
      if (mode == 0) {
        if (!rs.eof()) {
          for (std::size_t i = 0; i < N; ++i)
            load.emplace_back(&settings[i],
                              barValueOf(rs.get(static_cast<int>(i + 1)), settings[i]));
        } else {
          for (const auto& s : settings)
            if (s.bar >= 0) load.emplace_back(&s, s.standard);
          db->insert(table, {{"Schemaname", scheme}});
        }
      } else if (!rs.eof()) {
        for (std::size_t i = 0; i < N; ++i)
          rs.set(static_cast<int>(i + 1), barValue(bars, settings[i]));
        rs.update();
      } else {
        std::vector<platform::Value> row{scheme};
        for (const auto& s : settings) row.emplace_back(barValue(bars, s));
        db->insertInOrder(table, row);
      }
    } catch (const DbError& e) {
      DatenbankFehlerMelden(store, e);
    }
  }
  for (const auto& [setting, value] : load) setBar(bars, *setting, value);
}

}  // namespace

void SensibleLesenSchreiben(Store& store, FilterBars& bars, int mode) {
  lesenSchreiben(store, bars, mode, "Sensible", kLinks);
}

void SensibleRLesenSchreiben(Store& store, FilterBars& bars, int mode) {
  lesenSchreiben(store, bars, mode, "SensibleR", kRechts);
}

}  // namespace tolvani::store
