#include "store/zone_actions.h"

#include <algorithm>
#include <vector>

#include "store/richtung.h"
#include "store/stick_lines.h"
#include "store/zone_action_text.h"

namespace tolvani::store {

namespace {

// What the user is told could not be done when the database fails.
constexpr const char* kAktionNichtGelesen = "Die Aktion des Feldes konnte nicht gelesen werden";
constexpr const char* kAktionNichtGespeichert =
    "Die Aktion des Feldes konnte nicht gespeichert werden";
constexpr const char* kLinieNichtEntfernt = "Die Linie konnte nicht entfernt werden";
constexpr const char* kNichtVerschoben = "Die Aktionen konnten der verschobenen Linie nicht folgen";

bool gueltigeRichtung(int direction) { return direction >= Links && direction <= Unten; }

// Positions of the lines of direction in layer, as the line table holds them.
std::vector<std::int64_t> linienPositionen(platform::Database& db, const StickTabelle& stick,
                                           const std::string& scheme, int layer, int direction) {
  const std::string spalte = LinienSpalte(layer, direction);
  platform::RecordSet rows = db.select(stick.linien, {{"Schemaname", scheme}});
  std::vector<std::int64_t> out;
  for (; !rows.eof(); rows.moveNext()) {
    const std::int64_t index = rows.get("Index").toInt();
    const std::int64_t position = rows.get(spalte).toInt();
    if (index >= 1 && index <= 19 && position != 0) out.push_back(position);
  }
  return out;
}

// The re-keying of GrenzeVerschieben on an open database, inside the caller's transaction.
void grenzeVerschieben(platform::Database& db, const StickTabelle& stick, const std::string& scheme,
                       std::int16_t layer, std::int32_t direction, std::int32_t neu,
                       std::int32_t alt) {
  const std::string spalte = SchluesselSpalte(direction);
  platform::RecordSet rows =
      db.select(stick.aktionen, {{"Schemaname", scheme}, {"Umschalt", layer}, {spalte, alt}});
  const bool genau = !rows.eof();
  std::vector<std::int64_t> linien;
  if (!genau) {
    // No key holds the old position exactly: take keys that lie within 9 units of it,
    // but never the key of another line, and never a 0 (the centre column or row).
    linien = linienPositionen(db, stick, scheme, layer, direction);
    rows = db.select(stick.aktionen, {{"Schemaname", scheme}, {"Umschalt", layer}});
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

platform::RecordSet ebenenAktionen(platform::Database& db, const StickTabelle& stick,
                                   const std::string& scheme, int layer) {
  return db.select(stick.aktionen, {{"Schemaname", scheme}, {"Umschalt", layer}});
}

}  // namespace

// A key column is named like the direction's line column of layer 0.
std::string SchluesselSpalte(int direction) { return LinienSpalte(0, direction); }

std::optional<std::string> ZonenAktionLesen(platform::DialogService& dialogs, const SchemaOrt& ort,
                                            const StickTabelle& stick,
                                            const std::array<std::int32_t, 5>& schluessel,
                                            bool* gelesen) {
  std::optional<std::string> aktion;
  const bool ok =
      DatenbankArbeit(dialogs, ort.datei, kAktionNichtGelesen, [&](platform::Database& db) {
        platform::RecordSet rows = db.select(stick.aktionen, {{"Schemaname", ort.schema},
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

void ZonenAktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& ort,
                          const StickTabelle& stick, const ZonenAktionSatz& satz) {
  DatenbankArbeit(dialogs, ort.datei, kAktionNichtGespeichert, [&](platform::Database& db) {
    // The row is looked for under the scheme it would be added to, so a store never
    // adds a second row for a zone.
    platform::RecordSet rows = db.select(stick.aktionen, {{"Schemaname", ort.schema},
                                                          {"Umschalt", satz.umschalt},
                                                          {"Links", satz.links},
                                                          {"Rechts", satz.rechts},
                                                          {"Oben", satz.oben},
                                                          {"Unten", satz.unten}});
    if (rows.eof()) {
      db.insertInOrder(stick.aktionen, {ort.schema, satz.umschalt, satz.links, satz.rechts,
                                        satz.oben, satz.unten, satz.aktion});
      return;
    }
    rows.set("Aktion", satz.aktion);
    rows.update();
  });
}

bool GrenzeUnbenutzt(platform::DialogService& dialogs, const SchemaOrt& ort,
                     const StickTabelle& stick, std::int16_t layer, std::int16_t direction,
                     std::int32_t position, bool* gelesen) {
  if (gelesen != nullptr) *gelesen = true;
  // Without a valid direction the line cannot be checked, so it stays.
  if (!gueltigeRichtung(direction)) return false;
  bool unbenutzt = true;
  const bool ok =
      DatenbankArbeit(dialogs, ort.datei, kLinieNichtEntfernt, [&](platform::Database& db) {
        Transaction tx(db);
        platform::RecordSet rows =
            db.select(stick.aktionen, {{"Schemaname", ort.schema},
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

void GrenzeVerschieben(platform::DialogService& dialogs, const SchemaOrt& ort,
                       const StickTabelle& stick, std::int16_t layer, std::int32_t direction,
                       std::int32_t neu, std::int32_t alt) {
  if (!gueltigeRichtung(direction) || layer < 0 || layer > 2) return;
  DatenbankArbeit(dialogs, ort.datei, kNichtVerschoben, [&](platform::Database& db) {
    Transaction tx(db);
    grenzeVerschieben(db, stick, ort.schema, layer, direction, neu, alt);
    tx.commit();
  });
}

bool LinienAblegen(platform::DialogService& dialogs, const SchemaOrt& ort,
                   const StickTabelle& stick, const Linien& linien, std::int32_t maske,
                   std::int16_t layer, std::span<const GrenzVerschiebung> verschiebungen) {
  return DatenbankArbeit(dialogs, ort.datei, kLinienNichtGespeichert, [&](platform::Database& db) {
    Transaction tx(db);
    LinienSchreiben(db, stick, ort.schema, linien, maske);
    if (layer >= 0 && layer <= 2)
      for (const GrenzVerschiebung& v : verschiebungen)
        if (gueltigeRichtung(v.direction))
          grenzeVerschieben(db, stick, ort.schema, layer, v.direction, v.neu, v.alt);
    tx.commit();
  });
}

std::vector<ZonenAktionWerte> EbenenAktionenLesen(platform::Database& db, const StickTabelle& stick,
                                                  const std::string& scheme, int layer) {
  std::vector<ZonenAktionWerte> out;
  for (platform::RecordSet rows = ebenenAktionen(db, stick, scheme, layer); !rows.eof();
       rows.moveNext()) {
    ZonenAktionWerte a;
    for (int d = 0; d < 4; ++d)
      a.schluessel[static_cast<std::size_t>(d)] = rows.get(SchluesselSpalte(d));
    a.aktion = rows.get("Aktion");
    out.push_back(std::move(a));
  }
  return out;
}

void EbenenAktionenLoeschen(platform::Database& db, const StickTabelle& stick,
                            const std::string& scheme, int layer) {
  platform::RecordSet rows = ebenenAktionen(db, stick, scheme, layer);
  while (!rows.eof()) rows.remove();
}

void LeereAktionenLoeschen(platform::Database& db, const StickTabelle& stick,
                           const std::string& scheme, int layer) {
  platform::RecordSet rows = ebenenAktionen(db, stick, scheme, layer);
  while (!rows.eof()) {
    if (LeeresFeld(rows.get("Aktion").toText()))
      rows.remove();
    else
      rows.moveNext();
  }
}

void EbenenAktionenAnlegen(platform::Database& db, const StickTabelle& stick,
                           const std::string& scheme, int layer,
                           const std::vector<ZonenAktionWerte>& aktionen) {
  for (const ZonenAktionWerte& a : aktionen) {
    std::vector<platform::Condition> zeile{{"Schemaname", scheme}, {"Umschalt", layer}};
    for (int d = 0; d < 4; ++d)
      zeile.emplace_back(SchluesselSpalte(d), a.schluessel[static_cast<std::size_t>(d)]);
    zeile.emplace_back("Aktion", a.aktion);
    db.insert(stick.aktionen, zeile);
  }
}

}  // namespace tolvani::store
