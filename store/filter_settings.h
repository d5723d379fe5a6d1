#pragma once
// The scheme's filter settings and key-repeat interval, moved between the tables
// Sensible (left stick and the repeat interval) and SensibleR (right stick) and the
// run window's scroll bars: loaded when a run starts, written when it ends, and only
// what changed.

#include <array>
#include <optional>

#include "platform/dialogs.h"
#include "store/database.h"
#include "store/window_links.h"

namespace tolvani::store {

// What a failed write did not save, as its message begins.
inline constexpr const char* kFilterNotSaved = "Die Filtereinstellungen konnten nicht gespeichert werden";
inline constexpr const char* kRepeatNotSaved =
    "Die Tastenwiederholung konnte nicht gespeichert werden";
inline constexpr const char* kBothNotSaved =
    "Die Filtereinstellungen und die Tastenwiederholung konnten nicht gespeichert werden";

// What the scheme's file holds of the settings, as far as a run knows: per filter bar
// (by its index) and for the repeat interval, the value its bar shows, or none where
// the file holds a value the bar could not take as it stands (out of its range, no
// whole number).
struct StoredSettings {
  std::array<std::optional<int>, 12> filter{};
  std::optional<int> repeatInterval;
};

// Loads the scheme's row of each table into the bars, raising each bar's change handler
// on a change; for a scheme without a row the filter bars take their defaults and the
// repeat interval stays. Writes nothing. The result is what the file holds; where it
// holds no value (no row, a missing one, a file that could not be read) it counts as
// holding what the bar shows.
StoredSettings loadFilterSettings(platform::DialogService& dialogs, const SchemaOrt& place,
                                  FilterBars& bars);

// Writes the bars' values that differ from stored into the scheme's rows, a missing row
// added whole, both tables in one transaction and only while the scheme is stored (names
// equal but for letter case are one scheme, whose rows take its stored spelling): when that
// fails the user is told once, naming what was not saved, and nothing is written. Opens no
// file when nothing differs.
void storeFilterSettings(platform::DialogService& dialogs, const SchemaOrt& place,
                         const FilterBars& bars, const StoredSettings& stored);

}  // namespace tolvani::store
