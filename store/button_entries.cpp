#include "store/button_entries.h"

#include <optional>

#include "platform/record_set.h"
#include "store/button_entry_text.h"
#include "store/database.h"
#include "store/richtung.h"
#include "store/stick_lines.h"
#include "store/text_fields.h"

namespace tolvani::store {

namespace {

constexpr int kButtons = 12;
constexpr int kLayers = 3;

// What the user is told could not be done when the database fails.
constexpr const char* kNotRead = "Die Tastenbelegung konnte nicht gelesen werden";
constexpr const char* kNotSaved = "Die Tastenbelegung konnte nicht gespeichert werden";
constexpr const char* kFunctionNotRead = "Die Ausgabeoption konnte nicht gelesen werden";
constexpr const char* kFunctionNotSaved =
    "Die Ausgabeoption konnte nicht gespeichert werden";

// "leer" and the empty text (a missing value reads as empty) leave a button's fields empty.
// An assigned entry written short, by hand or by another program, reads its missing numbers
// as 0, as the run window reads them, so the dialog shows and saves a whole entry.
void setFields(TastenBelegung& table, int row, int layer, const std::string& entry) {
  if (entry.empty() || entry == "leer") return;
  EntryFields fields = readButtonEntry(entry);
  if (!fields[Art].empty())
    for (std::size_t f = Code; f < fields.size(); ++f)
      if (fields[f].empty()) fields[f] = "0";
  table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)] = fields;
}

std::string entryOf(const TastenBelegung& table, int row, int layer) {
  return writeButtonEntry(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)]);
}

// The rows of scheme in table, positioned on the first; eof() when there is none.
platform::RecordSet schemeRow(platform::Database& db, const char* table,
                              const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}});
}

// The entries of one layer in a table of button entries: the columns column(layer, 0..count-1)
// of the scheme's row, which are the rows firstRow.. of the entry tables.
struct EntryTable {
  const char* name;
  std::string (*column)(int layer, int n);
  int count;
  int firstRow;
};

constexpr std::array<EntryTable, 2> kEntryTables{{
    {kKeyboardTable, buttonColumn, kButtons, 0},
    {kDPadTable, dpadColumn, 4, kButtons},
}};

// Visits the stored entry text of every row 0..15 and layer of scheme; a table without
// the scheme's row gives none of its entries.
template <typename Visit>
void readEntries(platform::Database& db, const std::string& scheme, Visit&& visit) {
  for (const EntryTable& t : kEntryTables) {
    auto row = schemeRow(db, t.name, scheme);
    if (row.eof()) continue;
    for (int layer = 0; layer < kLayers; ++layer)
      for (int n = 0; n < t.count; ++n)
        visit(t.firstRow + n, layer, row.get(t.column(layer, n)).toText());
  }
}

}  // namespace

std::string buttonColumn(int layer, int button) {
  static constexpr int kOffset[kLayers] = {0, 100, 1000};
  return "btn" + std::to_string(button + 1 + kOffset[layer]);
}

std::string dpadColumn(int layer, int direction) {
  // Named like the line column of the same direction, after "Kreuz".
  static constexpr Richtung kDirections[4] = {Oben, Rechts, Unten, Links};
  return "Kreuz" + lineColumn(layer, kDirections[direction]);
}

void TastaturLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                   TastenBelegung& table) {
  table = {};
  withDatabase(dialogs, place.file, kNotRead, [&](platform::Database& db) {
    readEntries(db, place.scheme, [&](int row, int layer, const std::string& entry) {
      setFields(table, row, layer, entry);
    });
  });
}

void BelegungLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                   AssignmentTable& table) {
  table = {};
  withDatabase(dialogs, place.file, kNotRead, [&](platform::Database& db) {
    readEntries(db, place.scheme, [&](int row, int layer, const std::string& entry) {
      table[static_cast<std::size_t>(layer)][static_cast<std::size_t>(row)] = entry;
    });
  });
}

bool TastaturSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                       const TastenBelegung& table) {
  bool rowThere = true;
  withDatabase(dialogs, place.file, kNotSaved, [&](platform::Database& db) {
    Transaction tx(db);
    for (const EntryTable& t : kEntryTables) {
      auto row = schemeRow(db, t.name, place.scheme);
      // Without its button row the scheme is not in the file: nothing is written.
      if (row.eof() && t.name == kKeyboardTable) {
        rowThere = false;
        return;
      }
      if (row.eof()) continue;
      for (int layer = 0; layer < kLayers; ++layer)
        for (int n = 0; n < t.count; ++n)
          row.set(t.column(layer, n), entryOf(table, t.firstRow + n, layer));
      row.update();
    }
    tx.commit();
  });
  return rowThere;
}

void FunktionLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                   OutputOptions& options) {
  std::optional<std::int32_t> n;
  // Closed before the option's handler stores the value again.
  withDatabase(dialogs, place.file, kFunctionNotRead, [&](platform::Database& db) {
    auto keys = schemeRow(db, kKeyboardTable, place.scheme);
    if (keys.eof()) return;
    // A missing value or a text that is no whole number selects no option.
    if (const auto& v = keys.get("Funktion"); !v.isNull()) n = wholeNumber(v.toText());
  });
  if (n && *n >= 0 && *n <= 2) options.selectOption(*n);
}

void FunktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& place, int n) {
  withDatabase(dialogs, place.file, kFunctionNotSaved, [&](platform::Database& db) {
    auto keys = schemeRow(db, kKeyboardTable, place.scheme);
    if (keys.eof()) return;
    keys.set("Funktion", n);
    keys.update();
  });
}

LayerEntries emptyLayerEntries() {
  LayerEntries out;
  for (std::size_t t = 0; t < kEntryTables.size(); ++t)
    out[t].emplace(static_cast<std::size_t>(kEntryTables[t].count),
                   platform::Value(LeereTastenAktion));
  return out;
}

LayerEntries readLayerEntries(platform::Database& db, const std::string& scheme, int layer) {
  LayerEntries out;
  for (std::size_t t = 0; t < kEntryTables.size(); ++t) {
    const EntryTable& table = kEntryTables[t];
    auto row = schemeRow(db, table.name, scheme);
    if (row.eof()) continue;
    auto& values = out[t].emplace();
    for (int n = 0; n < table.count; ++n) values.push_back(row.get(table.column(layer, n)));
  }
  return out;
}

void writeLayerEntries(platform::Database& db, const std::string& scheme, int layer,
                       const LayerEntries& values) {
  for (std::size_t t = 0; t < kEntryTables.size(); ++t) {
    const EntryTable& table = kEntryTables[t];
    if (!values[t]) continue;
    auto row = schemeRow(db, table.name, scheme);
    if (row.eof()) continue;
    for (int n = 0; n < table.count; ++n)
      row.set(table.column(layer, n), (*values[t])[static_cast<std::size_t>(n)]);
    row.update();
  }
}

}  // namespace tolvani::store
