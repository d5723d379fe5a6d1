#include "store/zone_actions.h"

#include <algorithm>
#include <vector>

#include "store/database.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/zone_action_text.h"

namespace tolvani::store {

namespace {

// What the user is told could not be done when the database fails.
constexpr const char* kAktionNichtGelesen = "Die Aktion des Feldes konnte nicht gelesen werden";
constexpr const char* kAktionNichtGespeichert =
    "Die Aktion des Feldes konnte nicht gespeichert werden";
constexpr const char* kLinieNichtEntfernt = "Die Linie konnte nicht entfernt werden";
constexpr const char* kNichtVerschoben = "Die Aktionen konnten der verschobenen Linie nicht folgen";

bool gueltigeRichtung(int direction) { return direction >= 0 && direction <= 3; }

std::string tabelle(const Store& store) { return GewaehlterStick(store.state).aktionen; }

// Positions of the lines of direction in layer, as the line table holds them.
std::vector<std::int64_t> linienPositionen(Store& store, platform::Database& db, int layer,
                                           int direction) {
  const std::string spalte = LinienSpalte(layer, direction);
  platform::RecordSet rows = db.select(GewaehlterStick(store.state).linien,
                                       {{"Schemaname", store.state.AktuellesSchema}});
  std::vector<std::int64_t> out;
  for (; !rows.eof(); rows.moveNext()) {
    const std::int64_t index = rows.get("Index").toInt();
    const std::int64_t position = rows.get(spalte).toInt();
    if (index >= 1 && index <= 19 && position != 0) out.push_back(position);
  }
  return out;
}

// The re-keying of GrenzeVerschieben on an open database, inside the caller's transaction.
void grenzeVerschieben(Store& store, platform::Database& db, std::int16_t layer,
                       std::int32_t direction, std::int32_t neu, std::int32_t alt) {
  const std::string spalte = SchluesselSpalte(direction);
  const std::string& scheme = store.state.AktuellesSchema;
  platform::RecordSet rows =
      db.select(tabelle(store), {{"Schemaname", scheme}, {"Umschalt", layer}, {spalte, alt}});
  const bool genau = !rows.eof();
  std::vector<std::int64_t> linien;
  if (!genau) {
    // No key holds the old position exactly: take keys that lie within 9 units of it,
    // but never the key of another line, and never a 0 (the centre column or row).
    linien = linienPositionen(store, db, layer, direction);
    rows = db.select(tabelle(store), {{"Schemaname", scheme}, {"Umschalt", layer}});
  }
  for (; !rows.eof(); rows.moveNext()) {
    if (!genau) {
      const std::int64_t wert = rows.get(spalte).toInt();
      if (wert == 0 || wert <= std::int64_t{alt} - 10 || wert >= std::int64_t{alt} + 10 ||
          std::find(linien.begin(), linien.end(), wert) != linien.end())
        continue;
    }
    rows.set(spalte, neu);
    rows.update();
  }
}

}  // namespace

// A key column is named like the direction's line column of layer 0.
std::string SchluesselSpalte(int direction) { return LinienSpalte(0, direction); }

std::optional<std::string> ZonenAktionLesen(Store& store,
                                            const std::array<std::int32_t, 5>& schluessel,
                                            bool* gelesen) {
  std::optional<std::string> aktion;
  const bool ok = DatenbankArbeit(store, kAktionNichtGelesen, [&](platform::Database& db) {
    platform::RecordSet rows = db.select(tabelle(store), {{"Schemaname", store.state.AktuellesSchema},
                                                          {"Umschalt", schluessel[0]},
                                                          {"Links", schluessel[1]},
                                                          {"Rechts", schluessel[2]},
                                                          {"Oben", schluessel[3]},
                                                          {"Unten", schluessel[4]}});
    if (!rows.eof()) aktion = rows.get("Aktion").toText();
  });
  if (gelesen != nullptr) *gelesen = ok;
  return aktion;
}

void ZonenAktionSpeichern(Store& store, const ZonenAktionSatz& satz) {
  DatenbankArbeit(store, kAktionNichtGespeichert, [&](platform::Database& db) {
    // The row is looked for under the scheme it would be added to, so a store never
    // adds a second row for a zone.
    platform::RecordSet rows = db.select(tabelle(store), {{"Schemaname", satz.schema},
                                                          {"Umschalt", satz.umschalt},
                                                          {"Links", satz.links},
                                                          {"Rechts", satz.rechts},
                                                          {"Oben", satz.oben},
                                                          {"Unten", satz.unten}});
    if (rows.eof()) {
      db.insertInOrder(tabelle(store), {satz.schema, satz.umschalt, satz.links, satz.rechts,
                                        satz.oben, satz.unten, satz.aktion});
      return;
    }
    rows.set("Aktion", satz.aktion);
    rows.update();
  });
}

bool GrenzeUnbenutzt(Store& store, std::int16_t layer, std::int16_t direction,
                     std::int32_t position, bool* gelesen) {
  if (gelesen != nullptr) *gelesen = true;
  // Without a valid direction the line cannot be checked, so it stays.
  if (!gueltigeRichtung(direction)) return false;
  bool unbenutzt = true;
  const bool ok = DatenbankArbeit(store, kLinieNichtEntfernt, [&](platform::Database& db) {
    Transaction tx(db);
    platform::RecordSet rows = db.select(tabelle(store), {{"Schemaname", store.state.AktuellesSchema},
                                                          {"Umschalt", layer},
                                                          {SchluesselSpalte(direction), position}});
    while (!rows.eof()) {
      if (rows.get("Aktion").toText() == ZonenArtText(kLeerfeld)) {
        rows.remove();
      } else {
        unbenutzt = false;
        rows.moveNext();
      }
    }
    tx.commit();
  });
  if (gelesen != nullptr) *gelesen = ok;
  return ok && unbenutzt;
}

void GrenzeVerschieben(Store& store, std::int16_t layer, std::int32_t direction, std::int32_t neu,
                       std::int32_t alt) {
  if (!gueltigeRichtung(direction) || layer < 0 || layer > 2) return;
  DatenbankArbeit(store, kNichtVerschoben, [&](platform::Database& db) {
    Transaction tx(db);
    grenzeVerschieben(store, db, layer, direction, neu, alt);
    tx.commit();
  });
}

bool LinienAblegen(Store& store, const Linien& linien, std::int16_t layer,
                   std::span<const GrenzVerschiebung> verschiebungen) {
  return DatenbankArbeit(store, kLinienNichtGespeichert, [&](platform::Database& db) {
    Transaction tx(db);
    LinienSchreiben(store, db, linien);
    if (layer >= 0 && layer <= 2)
      for (const GrenzVerschiebung& v : verschiebungen)
        if (gueltigeRichtung(v.richtung))
          grenzeVerschieben(store, db, layer, v.richtung, v.neu, v.alt);
    tx.commit();
  });
}

}  // namespace tolvani::store
