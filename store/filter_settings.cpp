#include "store/filter_settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/record_set.h"
#include "store/filter_bars.h"
#include "store/scheme_db.h"
#include "store/text_fields.h"

namespace tolvani::store {

namespace {

// One stored value: its table, its scroll bar (-1 for the repeat interval), range,
// default and column.
struct Setting {
  bool leftStick;
  int bar;
  int min;
  int max;
  int standard;
  int column;
};

const char* tableOf(bool leftStick) { return leftStick ? "Sensible" : "SensibleR"; }

// The columns of Sensible (left stick, with the repeat interval) or SensibleR, in column order.
std::vector<Setting> settings(bool leftStick) {
  std::vector<Setting> out;
  for (int i = 0; i < static_cast<int>(kFilterBars.size()); ++i) {
    const FilterBar& b = kFilterBars[static_cast<std::size_t>(i)];
    if (b.leftStick == leftStick)
      out.push_back({leftStick, i, b.min, b.max, b.standard, b.column});
  }
  if (leftStick) {
    const RepeatBar& w = kRepeatBar;
    out.push_back({true, -1, w.min, w.max, w.standard, w.column});
  }
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.column < b.column; });
  return out;
}

// Both tables' settings, Sensible's first.
std::vector<Setting> allSettings() {
  std::vector<Setting> out = settings(true);
  const std::vector<Setting> right = settings(false);
  out.insert(out.end(), right.begin(), right.end());
  return out;
}

int barValue(const FilterBars& bars, const Setting& s) {
  return s.bar < 0 ? bars.repeatInterval() : bars.filterValue(s.bar);
}

void setBar(FilterBars& bars, const Setting& s, int value) {
  if (s.bar < 0)
    bars.setRepeatInterval(value);
  else
    bars.setFilterValue(s.bar, value);
}

template <typename Stored>
auto& storedOf(Stored& stored, const Setting& s) {
  return s.bar < 0 ? stored.repeatInterval : stored.filter[static_cast<std::size_t>(s.bar)];
}

// A stored value the bar can take: a missing value or a text that is no whole number
// gives the default, anything else is clamped into the bar's range.
int barValueOf(const platform::Value& v, const Setting& s) {
  if (v.isNull()) return s.standard;
  if (!v.isText()) return static_cast<int>(std::clamp<std::int64_t>(v.toInt(), s.min, s.max));
  const auto number = wholeNumber(v.toText());
  return number ? std::clamp(*number, s.min, s.max) : s.standard;
}

// Whether the bar took the stored value v as it stands, or v is missing: then there is
// nothing to write back while the bar keeps the value.
bool asStored(const platform::Value& v, int barValue) {
  if (v.isNull()) return true;
  if (!v.isText()) return v.toInt() == barValue;
  return wholeNumber(v.toText()) == barValue;
}

// What the bars are to take from the scheme's rows.
struct Loaded {
  std::vector<std::pair<Setting, int>> values;
  // The settings whose stored value the bar cannot take as it stands.
  std::vector<Setting> deviating;
};

Loaded readRows(platform::Database& db, const std::string& scheme) {
  Loaded out;
  for (const bool leftStick : {true, false}) {
    auto rs = db.select(tableOf(leftStick), {{"Schemaname", scheme}});
    for (const auto& s : settings(leftStick)) {
      // A scheme without a row keeps its repeat interval as it is.
      if (rs.eof()) {
        if (s.bar >= 0) out.values.emplace_back(s, s.standard);
        continue;
      }
      const platform::Value& v = rs.get(s.column);
      const int value = barValueOf(v, s);
      out.values.emplace_back(s, value);
      if (!asStored(v, value)) out.deviating.push_back(s);
    }
  }
  return out;
}

// Writes the bars' values of the settings in changed that belong to one table: into
// the scheme's row, or as a whole new row.
void writeRows(platform::Database& db, const std::string& scheme, const FilterBars& bars,
               bool leftStick, const std::vector<Setting>& changed) {
  const auto inTable = [&](const Setting& s) { return s.leftStick == leftStick; };
  if (std::none_of(changed.begin(), changed.end(), inTable)) return;
  const char* table = tableOf(leftStick);
  auto rs = db.select(table, {{"Schemaname", scheme}});
  if (rs.eof()) {
    std::vector<platform::Value> row{scheme};
    for (const auto& s : settings(leftStick)) row.emplace_back(barValue(bars, s));
    db.insertInOrder(table, row);
    return;
  }
  for (const auto& s : changed)
    if (inTable(s)) rs.set(s.column, barValue(bars, s));
  rs.update();
}

}  // namespace

StoredSettings loadFilterSettings(platform::DialogService& dialogs, const SchemaOrt& place,
                                  FilterBars& bars) {
  // Set once the database is closed; what could not be read leaves every bar as it is.
  Loaded loaded;
  withDatabase(dialogs, place.file, "Die Filtereinstellungen konnten nicht gelesen werden",
               [&](platform::Database& db) { loaded = readRows(db, place.scheme); });
  for (const auto& [setting, value] : loaded.values) setBar(bars, setting, value);
  StoredSettings stored;
  for (const auto& s : allSettings()) storedOf(stored, s) = barValue(bars, s);
  for (const auto& s : loaded.deviating) storedOf(stored, s).reset();
  return stored;
}

void storeFilterSettings(platform::DialogService& dialogs, const SchemaOrt& place,
                         const FilterBars& bars, const StoredSettings& stored) {
  std::vector<Setting> changed;
  for (const auto& s : allSettings())
    if (storedOf(stored, s) != barValue(bars, s)) changed.push_back(s);
  if (changed.empty()) return;
  const bool filter = std::any_of(changed.begin(), changed.end(), [](const auto& s) { return s.bar >= 0; });
  const bool repeat = std::any_of(changed.begin(), changed.end(), [](const auto& s) { return s.bar < 0; });
  const char* operation = !repeat ? kFilterNotSaved : filter ? kBothNotSaved : kRepeatNotSaved;
  withDatabase(dialogs, place.file, operation,
               [&](platform::Database& db) {
                    Transaction tx(db);
                    // A scheme deleted while it ran gets no rows back, which a new scheme of
                    // its name would load.
                    const auto name = storedSchemeName(db, place.scheme);
                    if (!name) return;
                    for (const bool leftStick : {true, false})
                      writeRows(db, *name, bars, leftStick, changed);
                    tx.commit();
                  });
}

}  // namespace tolvani::store
