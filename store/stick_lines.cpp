#include "store/stick_lines.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace tolvani::store {

namespace {

// The columns of the directions, in the order of Richtung.
constexpr std::array<const char*, 4> kRichtungen{"Links", "Rechts", "Oben", "Unten"};
constexpr std::array<const char*, 3> kEbenenEndung{"", "2", "3"};

// A position in joystick units; a damaged database may hold any number.
std::int32_t alsPosition(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v.toInt(), 0, 65535));
}

// The place of a row with this Index that counts, given the places the rows before it took:
// the first row of each Index 1..20; rows with other numbers are passed over.
std::optional<std::size_t> zeilenPlatz(std::int64_t index, std::array<bool, 21>& belegt) {
  if (index < 1 || index > kMaskenZeile || belegt[static_cast<std::size_t>(index)]) return {};
  belegt[static_cast<std::size_t>(index)] = true;
  return static_cast<std::size_t>(index);
}

}  // namespace

platform::RecordSet LinienZeilenWaehlen(platform::Database& db, const std::string& table,
                                        const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}}, "Index");
}

std::array<std::optional<std::size_t>, 21> ZeilenNachIndex(platform::RecordSet& rows) {
  std::array<std::optional<std::size_t>, 21> out;
  std::array<bool, 21> belegt{};
  for (std::size_t n = 0; n < rows.count(); ++n) {
    rows.move(n);
    if (const auto platz = zeilenPlatz(rows.get("Index").toInt(), belegt)) out[*platz] = n;
  }
  return out;
}

platform::PreparedSelect LinienAbfrage(platform::Database& db, const std::string& table) {
  // Index, then the four directions of layer 0, 1 and 2.
  std::vector<std::string> spalten{"Index"};
  for (int layer = 0; layer < 3; ++layer)
    for (int d = 0; d < 4; ++d) spalten.push_back(LinienSpalte(layer, d));
  return db.prepareSelect(table, spalten, {"Schemaname"}, "Index");
}

std::string LinienSpalte(int layer, int direction) {
  return std::string(kRichtungen.at(direction)) + kEbenenEndung.at(layer);
}

LinienZeilen StandardLinienZeilen() {
  LinienZeilen out{};
  out[1].fill(StandardMittelzone);
  return out;
}

void StandardLinienAnlegen(platform::Database& db, const std::string& table, const std::string& scheme) {
  const LinienZeilen zeilen = StandardLinienZeilen();
  // All or none: an incomplete set would never be completed later.
  db.execute("SAVEPOINT standardlinien");
  try {
    for (int k = 1; k <= kMaskenZeile; ++k) {
      std::vector<platform::Condition> zeile{{"Schemaname", scheme}, {"Index", k}};
      for (int layer = 0; layer < 3; ++layer)
        for (int d = 0; d < 4; ++d)
          zeile.emplace_back(LinienSpalte(layer, d),
                             zeilen[static_cast<std::size_t>(k)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(d)]);
      db.insert(table, zeile);
    }
  } catch (const platform::DbError&) {
    db.execute("ROLLBACK TO standardlinien; RELEASE standardlinien");
    throw;
  }
  db.execute("RELEASE standardlinien");
}

LinienZeilen LinienZeilenLesen(platform::DialogService& dialogs, platform::Database& db,
                               platform::PreparedSelect& abfrage, const std::string& scheme,
                               OhneZeilen ohneZeilen) {
  LinienZeilen out{};
  bool zeilenDa = false;
  auto lesen = [&] {
    std::array<bool, 21> belegt{};
    abfrage.run({scheme}, [&](const std::vector<platform::Value>& zeile) {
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
    if (ohneZeilen == OhneZeilen::Vorgabe) return StandardLinienZeilen();
    dialogs.message("Es wird ein neues Schema erstellen!");
    StandardLinienAnlegen(db, abfrage.table(), scheme);
    lesen();
  }
  return out;
}

LinienZeilen LinienZeilenLesen(platform::DialogService& dialogs, platform::Database& db,
                               const std::string& table, const std::string& scheme,
                               OhneZeilen ohneZeilen) {
  platform::PreparedSelect abfrage = LinienAbfrage(db, table);
  return LinienZeilenLesen(dialogs, db, abfrage, scheme, ohneZeilen);
}

void StickLinienLesen(platform::DialogService& dialogs, const SchemaOrt& ort,
                      const StickTabelle& stick, Linien& linien, std::int32_t& maske,
                      OhneZeilen ohneZeilen) {
  DatenbankArbeit(dialogs, ort.datei, "Die Linien konnten nicht gelesen werden",
                  [&](platform::Database& db) {
                    const LinienZeilen zeilen =
                        LinienZeilenLesen(dialogs, db, stick.linien, ort.schema, ohneZeilen);
                    // Filled completely before it reaches the caller: a failed read leaves the
                    // array as it was.
                    Linien gelesen{};
                    for (std::size_t layer = 0; layer < 3; ++layer)
                      for (std::size_t i = 1; i < kMaskenZeile; ++i)
                        gelesen[layer][i] = zeilen[i][layer];
                    linien = gelesen;
                    maske = zeilen[kMaskenZeile][0][0];
                  });
}

void LinienSchreiben(platform::Database& db, const StickTabelle& stick, const std::string& scheme,
                     const Linien& linien, std::int32_t maske) {
  platform::RecordSet rows = LinienZeilenWaehlen(db, stick.linien, scheme);
  const auto zeilen = ZeilenNachIndex(rows);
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
}

bool StickLinienSpeichern(platform::DialogService& dialogs, const SchemaOrt& ort,
                          const StickTabelle& stick, const Linien& linien, std::int32_t maske) {
  return DatenbankArbeit(dialogs, ort.datei, kLinienNichtGespeichert, [&](platform::Database& db) {
    Transaction tx(db);
    LinienSchreiben(db, stick, ort.schema, linien, maske);
    tx.commit();
  });
}

EbenenZeilen StandardEbenenZeilen(int layer) {
  const LinienZeilen zeilen = StandardLinienZeilen();
  EbenenZeilen out;
  for (std::size_t i = 1; i < out.size(); ++i) {
    std::array<platform::Value, 4> felder;
    for (std::size_t d = 0; d < 4; ++d)
      felder[d] = platform::Value(std::int64_t{zeilen[i][static_cast<std::size_t>(layer)][d]});
    out[i] = felder;
  }
  return out;
}

EbenenZeilen EbenenZeilenLesen(platform::Database& db, const StickTabelle& stick,
                               const std::string& scheme, int layer) {
  platform::RecordSet rows = LinienZeilenWaehlen(db, stick.linien, scheme);
  if (rows.eof()) return StandardEbenenZeilen(layer);
  const auto zeilen = ZeilenNachIndex(rows);
  EbenenZeilen out;
  for (std::size_t i = 1; i < out.size(); ++i) {
    if (!zeilen[i]) continue;
    rows.move(*zeilen[i]);
    std::array<platform::Value, 4> felder;
    for (int d = 0; d < 4; ++d)
      felder[static_cast<std::size_t>(d)] = rows.get(LinienSpalte(layer, d));
    out[i] = felder;
  }
  return out;
}

void EbenenZeilenSchreiben(platform::Database& db, const StickTabelle& stick,
                           const std::string& scheme, int layer, const EbenenZeilen& werte) {
  platform::RecordSet rows = LinienZeilenWaehlen(db, stick.linien, scheme);
  const auto zeilen = ZeilenNachIndex(rows);
  for (std::size_t i = 1; i < werte.size(); ++i) {
    if (!zeilen[i] || !werte[i]) continue;
    rows.move(*zeilen[i]);
    for (int d = 0; d < 4; ++d)
      rows.set(LinienSpalte(layer, d), (*werte[i])[static_cast<std::size_t>(d)]);
    rows.update();
  }
}

bool LinienVorhanden(platform::Database& db, const StickTabelle& stick, const std::string& scheme) {
  return !LinienZeilenWaehlen(db, stick.linien, scheme).eof();
}

void LinienSicherstellen(platform::Database& db, const StickTabelle& stick,
                         const std::string& scheme) {
  if (!LinienVorhanden(db, stick, scheme)) StandardLinienAnlegen(db, stick.linien, scheme);
}

}  // namespace tolvani::store
