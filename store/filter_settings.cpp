#include "store/filter_settings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/record_set.h"
#include "store/database.h"
#include "store/filter_bars.h"
#include "store/text_fields.h"

namespace tolvani::store {

namespace {

// One stored value: its scroll bar (-1 for the repeat interval), range, default and column.
struct Einstellung {
  int bar;
  int min;
  int max;
  int standard;
  int spalte;
};

// The columns of Sensible (left stick, with the repeat interval) or SensibleR, in column order.
std::vector<Einstellung> einstellungen(bool linkerStick) {
  std::vector<Einstellung> out;
  for (int i = 0; i < static_cast<int>(kFilterBalken.size()); ++i) {
    const FilterBalken& b = kFilterBalken[static_cast<std::size_t>(i)];
    if (b.linkerStick == linkerStick) out.push_back({i, b.min, b.max, b.standard, b.spalte});
  }
  if (linkerStick) {
    const WiederholBalken& w = kWiederholBalken;
    out.push_back({-1, w.min, w.max, w.standard, w.spalte});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.spalte < b.spalte; });
  return out;
}

int barValue(const FilterBars& bars, const Einstellung& s) {
  return s.bar < 0 ? bars.repeatInterval() : bars.filterValue(s.bar);
}

void setBar(FilterBars& bars, const Einstellung& s, int value) {
  if (s.bar < 0)
    bars.setRepeatInterval(value);
  else
    bars.setFilterValue(s.bar, value);
}

// A stored value the bar can take: a missing value or a text that is no whole number
// gives the default, anything else is clamped into the bar's range.
int barValueOf(const platform::Value& v, const Einstellung& s) {
  if (v.isNull()) return s.standard;
  if (!v.isText()) return static_cast<int>(std::clamp<std::int64_t>(v.toInt(), s.min, s.max));
  const auto zahlWert = ganzeZahl(v.toText());
  return zahlWert ? std::clamp(*zahlWert, s.min, s.max) : s.standard;
}

void lesenSchreiben(platform::DialogService& dialogs, const SchemaOrt& ort, FilterBars& bars,
                    int mode, bool linkerStick) {
  const char* table = linkerStick ? "Sensible" : "SensibleR";
  const std::vector<Einstellung> settings = einstellungen(linkerStick);
  const std::string& scheme = ort.schema;
  // Bar values to set once the database is closed; a scheme without a row keeps
  // its repeat interval as it is.
  std::vector<std::pair<Einstellung, int>> load;
  const char* vorgang = mode == 0 ? "Die Filtereinstellungen konnten nicht gelesen werden"
                                  : "Die Filtereinstellungen konnten nicht gespeichert werden";
  DatenbankArbeit(dialogs, ort.datei, vorgang, [&](platform::Database& db) {
    auto rs = db.select(table, {{"Schemaname", scheme}});
    if (mode == 0) {
      if (!rs.eof()) {
        for (const auto& s : settings) load.emplace_back(s, barValueOf(rs.get(s.spalte), s));
      } else {
        for (const auto& s : settings)
          if (s.bar >= 0) load.emplace_back(s, s.standard);
        db.insert(table, {{"Schemaname", scheme}});
      }
    } else if (!rs.eof()) {
      for (const auto& s : settings) rs.set(s.spalte, barValue(bars, s));
      rs.update();
    } else {
      std::vector<platform::Value> row{scheme};
      for (const auto& s : settings) row.emplace_back(barValue(bars, s));
      db.insertInOrder(table, row);
    }
  });
  for (const auto& [setting, value] : load) setBar(bars, setting, value);
}

}  // namespace

void SensibleLesenSchreiben(platform::DialogService& dialogs, const SchemaOrt& ort,
                            FilterBars& bars, int mode) {
  lesenSchreiben(dialogs, ort, bars, mode, true);
}

void SensibleRLesenSchreiben(platform::DialogService& dialogs, const SchemaOrt& ort,
                             FilterBars& bars, int mode) {
  lesenSchreiben(dialogs, ort, bars, mode, false);
}

}  // namespace tolvani::store
