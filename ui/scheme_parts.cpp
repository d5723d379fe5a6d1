#include "ui/scheme_parts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/record_set.h"
#include "store/button_entries.h"
#include "store/button_entry_text.h"
#include "store/database.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/zone_actions.h"

namespace tolvani::ui {

namespace {

using platform::Database;
using platform::DbError;
using platform::DialogService;
using platform::Value;

constexpr const char* kFelderFrage =
    "Die Aktionen wurden gelöscht, möchten Sie die Felder auch löschen?";
constexpr const char* kWechselFertig = "Aktion Wechsel ist durchgeführt!";
// What the user is told could not be done when a database fails.
constexpr const char* kNichtGeloescht = "Der Teil konnte nicht gelöscht werden";
constexpr const char* kNichtKopiert = "Der Teil konnte nicht kopiert werden";
constexpr const char* kNichtGetauscht = "Die Teile konnten nicht getauscht werden";

// The part and shift layer that a TeilEbenenIndex names.
struct TeilEbene {
  enum class Art { LinkerStick, Tasten, RechterStick };
  Art art;
  int ebene;
  bool stick() const { return art != Art::Tasten; }
  bool links() const { return art == Art::LinkerStick; }
};

std::optional<TeilEbene> teilEbene(int index) {
  if (index < 0 || index >= kTeilEbenen) return std::nullopt;
  return TeilEbene{static_cast<TeilEbene::Art>(index / 3), index % 3};
}

// Scheme names compare as the database compares them: ASCII letters without regard to case.
bool gleichesSchema(const std::string& a, const std::string& b) {
  const auto klein = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(a, b, [&](char x, char y) { return klein(x) == klein(y); });
}

// The databases of one operation: the source's file and the target's, one Database when
// source and target name one file, however the paths are spelled, so that one transaction
// covers both sides.
struct Verbindungen {
  Database quelle;
  std::optional<Database> eigenesZiel;
  Database& ziel() { return eigenesZiel ? *eigenesZiel : quelle; }
};

// How a target file of its own is reached: on a connection of its own, for an operation that
// writes only the target, or attached to the source's connection, for one that writes both:
// one transaction then covers both files, and SQLite commits it in both or in neither.
enum class ZielDatei { EigeneVerbindung, Angehaengt };

std::optional<Verbindungen> verbinden(DialogService& dialogs, const char* vorgang,
                                      const std::string& quellDatei, const std::string& zielDatei,
                                      ZielDatei art) {
  auto quelle = store::DatenbankOeffnen(dialogs, vorgang, quellDatei);
  if (!quelle) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::equivalent(quellDatei, zielDatei, ec))
    return Verbindungen{std::move(*quelle), std::nullopt};
  if (art == ZielDatei::EigeneVerbindung) {
    auto ziel = store::DatenbankOeffnen(dialogs, vorgang, zielDatei);
    if (!ziel) return std::nullopt;
    return Verbindungen{std::move(*quelle), std::move(ziel)};
  }
  try {
    Database ziel = quelle->attach(zielDatei, "ziel");
    return Verbindungen{std::move(*quelle), std::move(ziel)};
  } catch (const DbError& e) {
    store::DatenbankFehlerMelden(dialogs, vorgang, e);
    return std::nullopt;
  }
}

platform::RecordSet schemaZeile(Database& db, const char* table, const std::string& schema) {
  return db.select(table, {{"Schemaname", schema}});
}

// One stick layer of a scheme: the scheme's rows in the tables of one stick, in one file.
struct StickEbene {
  Database& db;
  const char* linien;
  const char* aktionen;
  const std::string& schema;
  int ebene;
};

StickEbene stickEbene(Database& db, const SchemaOrt& ort, const TeilEbene& teil) {
  const store::StickTabelle& stick = teil.links() ? store::kLinkerStick : store::kRechterStick;
  return {db, stick.linien, stick.aktionen, ort.schema, teil.ebene};
}

// A scheme is in a file when it has its button row there, or for a stick part line rows
// of that stick.
bool schemaVorhanden(Database& db, const SchemaOrt& ort, const TeilEbene& teil) {
  if (!schemaZeile(db, store::kTastaturTabelle, ort.schema).eof()) return true;
  if (!teil.stick()) return false;
  const StickEbene e = stickEbene(db, ort, teil);
  return !store::LinienZeilenWaehlen(db, e.linien, e.schema).eof();
}

// True when ort's scheme is in its file; otherwise the user is told.
bool schemaPruefen(DialogService& dialogs, Database& db, const SchemaOrt& ort,
                   const TeilEbene& teil) {
  if (schemaVorhanden(db, ort, teil)) return true;
  dialogs.message("Das Schema „" + ort.schema + "“ gibt es in der Datenbank " + ort.datei +
                  " nicht.\r\nEs wurde nichts geändert.");
  return false;
}

// The layer's four line fields of each line row, by Index; empty where the scheme lacks the row.
// Values travel as stored, so an exchange done twice gives back every field.
using EbenenLinien = std::array<std::optional<std::array<Value, 4>>, store::kMaskenZeile + 1>;

// A zone action row without its scheme and layer: the zone key and the action, as stored.
struct ZonenAktion {
  std::array<Value, 4> schluessel;
  Value aktion;
};

struct StickInhalt {
  EbenenLinien linien;
  std::vector<ZonenAktion> aktionen;
};

// The lines of the layer in every row of a new scheme: the bare centre field.
EbenenLinien standardEbene(int ebene) {
  const store::LinienZeilen zeilen = store::StandardLinienZeilen();
  EbenenLinien out;
  for (std::size_t i = 1; i < out.size(); ++i) {
    std::array<Value, 4> felder;
    for (std::size_t d = 0; d < 4; ++d)
      felder[d] = Value(std::int64_t{zeilen[i][static_cast<std::size_t>(ebene)][d]});
    out[i] = felder;
  }
  return out;
}

// A scheme without line rows has the lines a new scheme gets.
EbenenLinien linienLesen(const StickEbene& e) {
  platform::RecordSet rows = store::LinienZeilenWaehlen(e.db, e.linien, e.schema);
  if (rows.eof()) return standardEbene(e.ebene);
  const auto zeilen = store::ZeilenNachIndex(rows);
  EbenenLinien out;
  for (std::size_t i = 1; i < out.size(); ++i) {
    if (!zeilen[i]) continue;
    rows.move(*zeilen[i]);
    std::array<Value, 4> felder;
    for (int d = 0; d < 4; ++d)
      felder[static_cast<std::size_t>(d)] = rows.get(store::LinienSpalte(e.ebene, d));
    out[i] = felder;
  }
  return out;
}

// Rows pair by Index, so a missing row never shifts a line into another row or onto the
// mask; a row that either side lacks stays as it is.
void linienSchreiben(const StickEbene& e, const EbenenLinien& werte) {
  platform::RecordSet rows = store::LinienZeilenWaehlen(e.db, e.linien, e.schema);
  const auto zeilen = store::ZeilenNachIndex(rows);
  for (std::size_t i = 1; i < werte.size(); ++i) {
    if (!zeilen[i] || !werte[i]) continue;
    rows.move(*zeilen[i]);
    for (int d = 0; d < 4; ++d)
      rows.set(store::LinienSpalte(e.ebene, d), (*werte[i])[static_cast<std::size_t>(d)]);
    rows.update();
  }
}

// A scheme without line rows that gets a layer first gets the rows of a new scheme, as its
// zone editor would give it, so the written lines stay and the zone actions fit them.
void linienSicherstellen(const StickEbene& e) {
  if (store::LinienZeilenWaehlen(e.db, e.linien, e.schema).eof())
    store::StandardLinienAnlegen(e.db, e.linien, e.schema);
}

platform::RecordSet aktionenWaehlen(const StickEbene& e) {
  return e.db.select(e.aktionen, {{"Schemaname", e.schema}, {"Umschalt", e.ebene}});
}

void aktionenLoeschen(const StickEbene& e) {
  platform::RecordSet rows = aktionenWaehlen(e);
  while (!rows.eof()) rows.remove();
}

StickInhalt stickLesen(const StickEbene& e) {
  StickInhalt out{linienLesen(e), {}};
  for (platform::RecordSet rows = aktionenWaehlen(e); !rows.eof(); rows.moveNext()) {
    ZonenAktion a;
    for (int d = 0; d < 4; ++d)
      a.schluessel[static_cast<std::size_t>(d)] = rows.get(store::SchluesselSpalte(d));
    a.aktion = rows.get("Aktion");
    out.aktionen.push_back(std::move(a));
  }
  return out;
}

// Replaces the layer's lines and zone actions by inhalt; the actions take the layer's
// scheme and shift layer.
void stickSchreiben(const StickEbene& e, const StickInhalt& inhalt) {
  linienSchreiben(e, inhalt.linien);
  aktionenLoeschen(e);
  for (const ZonenAktion& a : inhalt.aktionen) {
    std::vector<platform::Condition> zeile{{"Schemaname", e.schema}, {"Umschalt", e.ebene}};
    for (int d = 0; d < 4; ++d)
      zeile.emplace_back(store::SchluesselSpalte(d), a.schluessel[static_cast<std::size_t>(d)]);
    zeile.emplace_back("Aktion", a.aktion);
    e.db.insert(e.aktionen, zeile);
  }
}

// Both sides are read before either is written; each takes the other's lines and zone actions.
void stickTauschen(const StickEbene& a, const StickEbene& b) {
  for (const StickEbene* e : {&a, &b}) linienSicherstellen(*e);
  const StickInhalt inhaltA = stickLesen(a);
  const StickInhalt inhaltB = stickLesen(b);
  stickSchreiben(a, inhaltB);
  stickSchreiben(b, inhaltA);
}

// The entries of one layer in a table of button entries: the columns spalte(layer, 0..anzahl-1)
// of the scheme's row.
struct EintragsTabelle {
  const char* name;
  std::string (*spalte)(int layer, int n);
  int anzahl;
};

constexpr EintragsTabelle kEintragsTabellen[] = {
    {store::kTastaturTabelle, store::TastenSpalte, 12},
    {store::kSteuerKreuzTabelle, store::KreuzSpalte, 4},
};

// A table without the scheme's row is passed over.
void tastenLeeren(Database& db, const std::string& schema, int ebene) {
  for (const EintragsTabelle& t : kEintragsTabellen) {
    platform::RecordSet row = schemaZeile(db, t.name, schema);
    if (row.eof()) continue;
    for (int n = 0; n < t.anzahl; ++n) row.set(t.spalte(ebene, n), store::LeereTastenAktion);
    row.update();
  }
}

// Both rows are read before either is written, so two layers of one row change places
// too; a table where either scheme lacks its row is passed over.
void tastenTauschen(Database& qdb, const std::string& qSchema, int q, Database& zdb,
                    const std::string& zSchema, int z) {
  for (const EintragsTabelle& t : kEintragsTabellen) {
    platform::RecordSet quelle = schemaZeile(qdb, t.name, qSchema);
    platform::RecordSet ziel = schemaZeile(zdb, t.name, zSchema);
    if (quelle.eof() || ziel.eof()) continue;
    for (int n = 0; n < t.anzahl; ++n) {
      const Value a = quelle.get(t.spalte(q, n));
      const Value b = ziel.get(t.spalte(z, n));
      quelle.set(t.spalte(q, n), b);
      ziel.set(t.spalte(z, n), a);
    }
    quelle.update();
    ziel.update();
  }
}

}  // namespace

void SchemaTeilLoeschen(DialogService& dialogs, const SchemaOrt& quelle, int teil) {
  const auto t = teilEbene(teil);
  if (!t) return;
  auto db = store::DatenbankOeffnen(dialogs, kNichtGeloescht, quelle.datei);
  if (!db) return;
  try {
    store::Transaction tx(*db);
    if (!schemaPruefen(dialogs, *db, quelle, *t)) return;
    if (t->stick()) {
      const StickEbene e = stickEbene(*db, quelle, *t);
      aktionenLoeschen(e);
      // Asked before the commit: a failure afterwards still leaves the actions in place.
      if (dialogs.show(kFelderFrage, {}, platform::Buttons::YesNo, platform::Icon::None) ==
          platform::Answer::Yes)
        linienSchreiben(e, standardEbene(t->ebene));
    } else {
      tastenLeeren(*db, quelle.schema, t->ebene);
    }
    tx.commit();
  } catch (const DbError& e) {
    store::DatenbankFehlerMelden(dialogs, kNichtGeloescht, e);
  }
}

void SchemaTeilKopieren(DialogService& dialogs, const SchemaOrt& quelle, int teil,
                        const SchemaOrt& ziel, const ZielTeile& ziele) {
  const auto q = teilEbene(teil);
  if (!q || !q->stick()) return;
  std::vector<TeilEbene> zielEbenen;
  for (int k = 0; k < kTeilEbenen; ++k)
    if (ziele.test(static_cast<std::size_t>(k)) && teilEbene(k)->stick())
      zielEbenen.push_back(*teilEbene(k));
  if (zielEbenen.empty()) return;
  auto v = verbinden(dialogs, kNichtKopiert, quelle.datei, ziel.datei, ZielDatei::EigeneVerbindung);
  if (!v) return;
  try {
    // Only the target is written; the source may be a file that cannot be written.
    store::Transaction tx(v->ziel());
    if (!schemaPruefen(dialogs, v->quelle, quelle, *q)) return;
    for (const TeilEbene& z : zielEbenen)
      if (!schemaPruefen(dialogs, v->ziel(), ziel, z)) return;
    // Read once before anything is written: a target that is the source layer keeps it.
    const StickInhalt inhalt = stickLesen(stickEbene(v->quelle, quelle, *q));
    for (const TeilEbene& z : zielEbenen) {
      const StickEbene e = stickEbene(v->ziel(), ziel, z);
      linienSicherstellen(e);
      stickSchreiben(e, inhalt);
    }
    tx.commit();
  } catch (const DbError& e) {
    store::DatenbankFehlerMelden(dialogs, kNichtKopiert, e);
  }
}

void SchemaTeilTauschen(DialogService& dialogs, const SchemaOrt& quelle, int teil,
                        const SchemaOrt& ziel, const ZielTeile& ziele) {
  const auto q = teilEbene(teil);
  int j = 0;
  while (j < kTeilEbenen && !ziele.test(static_cast<std::size_t>(j))) ++j;
  const auto z = teilEbene(j);
  if (!q || !z || q->stick() != z->stick()) return;
  auto v = verbinden(dialogs, kNichtGetauscht, quelle.datei, ziel.datei, ZielDatei::Angehaengt);
  if (!v) return;
  try {
    // On the one connection: the transaction holds both files.
    store::Transaction tx(v->quelle);
    if (!schemaPruefen(dialogs, v->quelle, quelle, *q) ||
        !schemaPruefen(dialogs, v->ziel(), ziel, *z))
      return;
    // A part exchanged with itself stays as it is: no exchange, so nothing to report done.
    if (!v->eigenesZiel && teil == j && gleichesSchema(quelle.schema, ziel.schema)) return;
    if (q->stick())
      stickTauschen(stickEbene(v->quelle, quelle, *q), stickEbene(v->ziel(), ziel, *z));
    else
      tastenTauschen(v->quelle, quelle.schema, q->ebene, v->ziel(), ziel.schema, z->ebene);
    tx.commit();
  } catch (const DbError& e) {
    store::DatenbankFehlerMelden(dialogs, kNichtGetauscht, e);
    return;
  }
  dialogs.message(kWechselFertig);
}

}  // namespace tolvani::ui
