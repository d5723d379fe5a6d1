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
constexpr const char* kNichtGelesen = "Die Tastenbelegung konnte nicht gelesen werden";
constexpr const char* kNichtGespeichert = "Die Tastenbelegung konnte nicht gespeichert werden";
constexpr const char* kFunktionNichtGelesen = "Die Ausgabeoption konnte nicht gelesen werden";
constexpr const char* kFunktionNichtGespeichert =
    "Die Ausgabeoption konnte nicht gespeichert werden";

// "leer" and the empty text (a missing value reads as empty) leave a button's fields empty.
// An assigned entry written short, by hand or by another program, reads its missing numbers
// as 0, as the run window reads them, so the dialog shows and saves a whole entry.
void setFields(TastenBelegung& table, int row, int layer, const std::string& entry) {
  if (entry.empty() || entry == "leer") return;
  TastenFelder felder = TastenEintragLesen(entry);
  if (!felder[Art].empty())
    for (std::size_t f = Code; f < felder.size(); ++f)
      if (felder[f].empty()) felder[f] = "0";
  table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)] = felder;
}

std::string entryOf(const TastenBelegung& table, int row, int layer) {
  return TastenEintragSchreiben(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(layer)]);
}

// The rows of scheme in table, positioned on the first; eof() when there is none.
platform::RecordSet schemeRow(platform::Database& db, const char* table,
                              const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}});
}

// The entries of one layer in a table of button entries: the columns spalte(layer, 0..anzahl-1)
// of the scheme's row, which are the rows ersteZeile.. of the entry tables.
struct EintragsTabelle {
  const char* name;
  std::string (*spalte)(int layer, int n);
  int anzahl;
  int ersteZeile;
};

constexpr std::array<EintragsTabelle, 2> kEintragsTabellen{{
    {kTastaturTabelle, TastenSpalte, kButtons, 0},
    {kSteuerKreuzTabelle, KreuzSpalte, 4, kButtons},
}};

// Visits the stored entry text of every row 0..15 and layer of scheme; a table without
// the scheme's row gives none of its entries.
template <typename Visit>
void eintraegeLesen(platform::Database& db, const std::string& scheme, Visit&& visit) {
  for (const EintragsTabelle& t : kEintragsTabellen) {
    auto row = schemeRow(db, t.name, scheme);
    if (row.eof()) continue;
    for (int layer = 0; layer < kLayers; ++layer)
      for (int n = 0; n < t.anzahl; ++n)
        visit(t.ersteZeile + n, layer, row.get(t.spalte(layer, n)).toText());
  }
}

}  // namespace

std::string TastenSpalte(int layer, int button) {
  static constexpr int kOffset[kLayers] = {0, 100, 1000};
  return "btn" + std::to_string(button + 1 + kOffset[layer]);
}

std::string KreuzSpalte(int layer, int direction) {
  // Named like the line column of the same direction, after "Kreuz".
  static constexpr Richtung kRichtung[4] = {Oben, Rechts, Unten, Links};
  return "Kreuz" + LinienSpalte(layer, kRichtung[direction]);
}

void TastaturLesen(platform::DialogService& dialogs, const SchemaOrt& ort, TastenBelegung& table) {
  table = {};
  DatenbankArbeit(dialogs, ort.datei, kNichtGelesen, [&](platform::Database& db) {
    eintraegeLesen(db, ort.schema, [&](int row, int layer, const std::string& entry) {
      setFields(table, row, layer, entry);
    });
  });
}

void BelegungLesen(platform::DialogService& dialogs, const SchemaOrt& ort, BelegungTabelle& table) {
  table = {};
  DatenbankArbeit(dialogs, ort.datei, kNichtGelesen, [&](platform::Database& db) {
    eintraegeLesen(db, ort.schema, [&](int row, int layer, const std::string& entry) {
      table[static_cast<std::size_t>(layer)][static_cast<std::size_t>(row)] = entry;
    });
  });
}

bool TastaturSpeichern(platform::DialogService& dialogs, const SchemaOrt& ort,
                       const TastenBelegung& table) {
  bool zeileDa = true;
  DatenbankArbeit(dialogs, ort.datei, kNichtGespeichert, [&](platform::Database& db) {
    Transaction tx(db);
    for (const EintragsTabelle& t : kEintragsTabellen) {
      auto row = schemeRow(db, t.name, ort.schema);
      // Without its button row the scheme is not in the file: nothing is written.
      if (row.eof() && t.name == kTastaturTabelle) {
        zeileDa = false;
        return;
      }
      if (row.eof()) continue;
      for (int layer = 0; layer < kLayers; ++layer)
        for (int n = 0; n < t.anzahl; ++n)
          row.set(t.spalte(layer, n), entryOf(table, t.ersteZeile + n, layer));
      row.update();
    }
    tx.commit();
  });
  return zeileDa;
}

void FunktionLesen(platform::DialogService& dialogs, const SchemaOrt& ort, OutputOptions& options) {
  std::optional<std::int32_t> n;
  // Closed before the option's handler stores the value again.
  DatenbankArbeit(dialogs, ort.datei, kFunktionNichtGelesen, [&](platform::Database& db) {
    auto keys = schemeRow(db, kTastaturTabelle, ort.schema);
    if (keys.eof()) return;
    // A missing value or a text that is no whole number selects no option.
    if (const auto& v = keys.get("Funktion"); !v.isNull()) n = ganzeZahl(v.toText());
  });
  if (n && *n >= 0 && *n <= 2) options.selectOption(*n);
}

void FunktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& ort, int n) {
  DatenbankArbeit(dialogs, ort.datei, kFunktionNichtGespeichert, [&](platform::Database& db) {
    auto keys = schemeRow(db, kTastaturTabelle, ort.schema);
    if (keys.eof()) return;
    keys.set("Funktion", n);
    keys.update();
  });
}

EbenenEintraege LeereEbenenEintraege() {
  EbenenEintraege out;
  for (std::size_t t = 0; t < kEintragsTabellen.size(); ++t)
    out[t].emplace(static_cast<std::size_t>(kEintragsTabellen[t].anzahl),
                   platform::Value(LeereTastenAktion));
  return out;
}

EbenenEintraege EbenenEintraegeLesen(platform::Database& db, const std::string& scheme, int layer) {
  EbenenEintraege out;
  for (std::size_t t = 0; t < kEintragsTabellen.size(); ++t) {
    const EintragsTabelle& tabelle = kEintragsTabellen[t];
    auto row = schemeRow(db, tabelle.name, scheme);
    if (row.eof()) continue;
    auto& werte = out[t].emplace();
    for (int n = 0; n < tabelle.anzahl; ++n) werte.push_back(row.get(tabelle.spalte(layer, n)));
  }
  return out;
}

void EbenenEintraegeSchreiben(platform::Database& db, const std::string& scheme, int layer,
                              const EbenenEintraege& werte) {
  for (std::size_t t = 0; t < kEintragsTabellen.size(); ++t) {
    const EintragsTabelle& tabelle = kEintragsTabellen[t];
    if (!werte[t]) continue;
    auto row = schemeRow(db, tabelle.name, scheme);
    if (row.eof()) continue;
    for (int n = 0; n < tabelle.anzahl; ++n)
      row.set(tabelle.spalte(layer, n), (*werte[t])[static_cast<std::size_t>(n)]);
    row.update();
  }
}

}  // namespace tolvani::store
