#include "store/stick_lines.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "store/database.h"

namespace tolvani::store {

namespace {

constexpr std::array<const char*, 4> kRichtungen{"Links", "Rechts", "Oben", "Unten"};
constexpr std::array<const char*, 3> kEbenenEndung{"", "2", "3"};
constexpr int kMaskenZeile = 20;

std::int32_t alsPosition(const platform::Value& v) { return static_cast<std::int32_t>(v.toInt()); }

// Row i is the first row whose Index is i; rows with other numbers are passed over.
// The place of a row that counts, given the places taken by the rows before it.
std::optional<std::size_t> zeilenPlatz(std::int64_t index, std::array<bool, 21>& belegt) {
  if (index < 1 || index > kMaskenZeile || belegt[static_cast<std::size_t>(index)]) return {};
  belegt[static_cast<std::size_t>(index)] = true;
  return static_cast<std::size_t>(index);
}

std::array<std::optional<std::size_t>, 21> zeilenNachIndex(platform::RecordSet& rows) {
  std::array<std::optional<std::size_t>, 21> out;
  std::array<bool, 21> belegt{};
  for (std::size_t n = 0; n < rows.count(); ++n) {
    rows.move(n);
    if (const auto platz = zeilenPlatz(rows.get("Index").toInt(), belegt)) out[*platz] = n;
  }
  return out;
}

platform::RecordSet zeilenWaehlen(platform::Database& db, const std::string& table,
                                  const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}}, "Index");
}

}  // namespace

platform::PreparedSelect LinienAbfrage(platform::Database& db, const std::string& table) {
  // Index, then the four directions of layer 0, 1 and 2.
  std::vector<std::string> spalten{"Index"};
  for (int layer = 0; layer < 3; ++layer)
    for (int d = 0; d < 4; ++d) spalten.push_back(LinienSpalte(layer, d));
  return db.prepareSelect(table, spalten, {"Schemaname"}, "Index");
}

const char* LinienTabelle(bool linkerStick) { return linkerStick ? "tblStick" : "tblStickR"; }

std::string LinienSpalte(int layer, int direction) {
  return std::string(kRichtungen.at(direction)) + kEbenenEndung.at(layer);
}

void StandardLinienAnlegen(Store& store, platform::Database& db, const std::string& table) {
  const std::string& scheme = store.state.AktuellesSchema;
  // All or none: an incomplete set would never be completed later.
  db.execute("SAVEPOINT standardlinien");
  try {
    std::vector<platform::Condition> erste{{"Schemaname", scheme}, {"Index", 1}};
    for (int layer = 0; layer < 3; ++layer)
      for (int d = 0; d < 4; ++d)
        erste.emplace_back(LinienSpalte(layer, d), StandardMittelzone[static_cast<std::size_t>(d)]);
    db.insert(table, erste);
    for (int k = 2; k <= kMaskenZeile; ++k) db.insert(table, {{"Schemaname", scheme}, {"Index", k}});
  } catch (const platform::DbError&) {
    db.execute("ROLLBACK TO standardlinien; RELEASE standardlinien");
    throw;
  }
  db.execute("RELEASE standardlinien");
}

LinienZeilen LinienZeilenLesen(Store& store, platform::Database& db,
                               platform::PreparedSelect& abfrage, bool neuMelden) {
  LinienZeilen out{};
  bool zeilenDa = false;
  auto lesen = [&] {
    std::array<bool, 21> belegt{};
    abfrage.run({store.state.AktuellesSchema}, [&](const std::vector<platform::Value>& zeile) {
      zeilenDa = true;
      const auto platz = zeilenPlatz(zeile[0].toInt(), belegt);
      if (!platz) return;
      for (std::size_t layer = 0; layer < 3; ++layer)
        for (std::size_t d = 0; d < 4; ++d)
          out[*platz][layer][d] = alsPosition(zeile[1 + 4 * layer + d]);
    });
  };
  lesen();
  if (!zeilenDa) {
    if (neuMelden) store.dialogs.message("Es wird ein neues Schema erstellen!");
    StandardLinienAnlegen(store, db, abfrage.table());
    lesen();
  }
  return out;
}

void StickLinienLesen(Store& store, Linien& linien) {
  const bool links = store.state.leftStickChosen();
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  try {
    platform::PreparedSelect abfrage = LinienAbfrage(*db, LinienTabelle(links));
    const LinienZeilen zeilen = LinienZeilenLesen(store, *db, abfrage, true);
    // Filled completely before it reaches the caller: a failed read leaves the array as it was.
    Linien gelesen{};
    for (std::size_t layer = 0; layer < 3; ++layer)
      for (std::size_t i = 1; i < kMaskenZeile; ++i) gelesen[layer][i] = zeilen[i][layer];
    linien = gelesen;
    (links ? store.state.StickAusLinks : store.state.StickAusRechts) = zeilen[kMaskenZeile][0][0];
  } catch (const platform::DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

void StickLinienSpeichern(Store& store, const Linien& linien) {
  const bool links = store.state.leftStickChosen();
  const std::int32_t maske = links ? store.state.StickAusLinks : store.state.StickAusRechts;
  auto db = DatenbankOeffnen(store);
  if (!db) return;
  try {
    Transaction tx(*db);
    platform::RecordSet rows = zeilenWaehlen(*db, LinienTabelle(links), store.state.AktuellesSchema);
    const auto zeilen = zeilenNachIndex(rows);
    // A missing row is not created; only columns whose value changed are written.
    for (std::size_t i = 1; i < kMaskenZeile; ++i) {
      if (!zeilen[i]) continue;
      rows.move(*zeilen[i]);
      for (int layer = 0; layer < 3; ++layer)
        for (int d = 0; d < 4; ++d) {
          const std::string spalte = LinienSpalte(layer, d);
          const std::int32_t neu = linien[static_cast<std::size_t>(layer)][i][static_cast<std::size_t>(d)];
          if (rows.get(spalte).toInt() != neu) rows.set(spalte, neu);
        }
      rows.update();
    }
    if (const auto maskenZeile = zeilen[kMaskenZeile]) {
      rows.move(*maskenZeile);
      rows.set("Links", maske);
      rows.update();
    }
    tx.commit();
  } catch (const platform::DbError& e) {
    DatenbankFehlerMelden(store, e);
  }
}

}  // namespace tolvani::store
