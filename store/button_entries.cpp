#include "store/button_entries.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/record_set.h"
#include "store/database.h"
#include "store/stick_lines.h"

namespace tolvani::store {

namespace {

using platform::DbError;

constexpr int kButtons = 12;
constexpr int kLayers = 3;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Art, Code, Option, Zeit, Wiederholzeit; fields a short text lacks stay empty.
std::array<std::string, 5> splitEntry(const std::string& entry) {
  std::array<std::string, 5> fields;
  const auto parts = split(entry, ',');
  fields[0] = parts[0];
  if (parts.size() > 1) fields[1] = parts[1];
  if (parts.size() > 2) {
    const auto rest = split(parts[2], '-');
    for (std::size_t i = 0; i < rest.size() && i < 3; ++i) fields[2 + i] = rest[i];
  }
  return fields;
}

std::string joinEntry(const TastenBelegung& table, int row, int layer) {
  const auto& f = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)];
  return f[0] + "," + f[1] + "," + f[2] + "-" + f[3] + "-" + f[4];
}

// "leer" and the empty text (a missing value reads as empty) leave a button's fields empty.
void setFields(TastenBelegung& table, int row, int layer, const std::string& entry) {
  if (entry.empty() || entry == "leer") return;
  table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)] = splitEntry(entry);
}

// The rows of scheme in table, positioned on the first; eof() when there is none.
platform::RecordSet schemeRow(platform::Database& db, const char* table,
                              const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}});
}

// Funktion as a whole number; empty for a missing value or a text that is no number.
std::optional<std::int64_t> wholeNumber(const platform::Value& v) {
  if (v.isNull()) return std::nullopt;
  if (v.isText() && v.toText() != std::to_string(v.toInt())) return std::nullopt;
  return v.toInt();
}

}  // namespace

std::string TastenSpalte(int layer, int button) {
  static constexpr int kOffset[kLayers] = {0, 100, 1000};
  return "btn" + std::to_string(button + 1 + kOffset[layer]);
}

std::string KreuzSpalte(int layer, int richtung) {
  // Named like the line column of the same direction, after "Kreuz".
  static constexpr int kRichtung[4] = {2, 1, 3, 0};
  return "Kreuz" + LinienSpalte(layer, kRichtung[richtung]);
}

void TastaturLesen(Store& store, TastenBelegung& table, const std::string& scheme) {
  table = {};
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  try {
    auto keys = schemeRow(*db, kTastaturTabelle, scheme);
    if (!keys.eof())
      for (int layer = 0; layer < kLayers; ++layer)
        for (int n = 0; n < kButtons; ++n)
          setFields(table, n, layer, keys.get(TastenSpalte(layer, n)).toText());
    auto cross = schemeRow(*db, kSteuerKreuzTabelle, scheme);
    if (!cross.eof())
      for (int layer = 0; layer < kLayers; ++layer)
        for (int m = 1; m <= 4; ++m)
          setFields(table, 11 + m, layer, cross.get(KreuzSpalte(layer, m - 1)).toText());
  } catch (const DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

void BelegungLesen(Store& store, BelegungTabelle& table) {
  table = {};
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  const std::string& scheme = store.state.AktuellesSchema;
  try {
    auto keys = schemeRow(*db, kTastaturTabelle, scheme);
    if (!keys.eof())
      for (int layer = 0; layer < kLayers; ++layer)
        for (int n = 0; n < kButtons; ++n)
          table[static_cast<std::size_t>(layer)][static_cast<std::size_t>(n)] =
              keys.get(TastenSpalte(layer, n)).toText();
    auto cross = schemeRow(*db, kSteuerKreuzTabelle, scheme);
    if (!cross.eof())
      for (int layer = 0; layer < kLayers; ++layer)
        for (int m = 1; m <= 4; ++m)
          table[static_cast<std::size_t>(layer)][static_cast<std::size_t>(11 + m)] =
              cross.get(KreuzSpalte(layer, m - 1)).toText();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

void TastaturSpeichern(Store& store, const std::string& scheme, const TastenBelegung& table) {
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  try {
    Transaction tx(*db);
    auto keys = schemeRow(*db, kTastaturTabelle, scheme);
    if (keys.eof()) return;
    for (int layer = 0; layer < kLayers; ++layer)
      for (int n = 0; n < kButtons; ++n)
        keys.set(TastenSpalte(layer, n), joinEntry(table, n, layer));
    keys.update();
    auto cross = schemeRow(*db, kSteuerKreuzTabelle, scheme);
    if (!cross.eof()) {
      for (int layer = 0; layer < kLayers; ++layer)
        for (int m = 1; m <= 4; ++m)
          cross.set(KreuzSpalte(layer, m - 1), joinEntry(table, 11 + m, layer));
      cross.update();
    }
    tx.commit();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

void FunktionLesen(Store& store, OutputOptions& options) {
  std::optional<std::int64_t> n;
  {
    auto db = DatenbankOeffnen(store);
    if (!db) return;
    try {
      auto keys = schemeRow(*db, kTastaturTabelle, store.state.AktuellesSchema);
      if (keys.eof()) return;
      n = wholeNumber(keys.get("Funktion"));
    } catch (const DbError& e) {
      DatenbankFehlerMelden(store, e);
      return;
    }
  }
  // Closed before the option's handler stores the value again.
  if (n && *n >= 0 && *n <= 2) options.selectOption(static_cast<int>(*n));
}

void FunktionSpeichern(Store& store, int n) {
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  try {
    auto keys = schemeRow(*db, kTastaturTabelle, store.state.AktuellesSchema);
    if (keys.eof()) return;
    keys.set("Funktion", n);
    keys.update();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

}  // namespace tolvani::store
