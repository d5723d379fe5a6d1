#include "store/scheme_parts.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/record_set.h"
#include "store/button_entries.h"
#include "store/scheme_db.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/zone_actions.h"

namespace tolvani::store {

namespace {

using platform::Database;
using platform::DbError;
using platform::DialogService;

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
  int layer;
  bool stick() const { return art != Art::Tasten; }
  const StickTabelle& tabelle() const {
    return art == Art::LinkerStick ? kLinkerStick : kRechterStick;
  }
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
  auto quelle = DatenbankOeffnen(dialogs, vorgang, quellDatei);
  if (!quelle) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::equivalent(quellDatei, zielDatei, ec))
    return Verbindungen{std::move(*quelle), std::nullopt};
  if (art == ZielDatei::EigeneVerbindung) {
    auto ziel = DatenbankOeffnen(dialogs, vorgang, zielDatei);
    if (!ziel) return std::nullopt;
    return Verbindungen{std::move(*quelle), std::move(ziel)};
  }
  try {
    Database ziel = quelle->attach(zielDatei, "ziel");
    return Verbindungen{std::move(*quelle), std::move(ziel)};
  } catch (const DbError& e) {
    DatenbankFehlerMelden(dialogs, vorgang, e);
    return std::nullopt;
  }
}

// ort as the part's operation works on it, when ort's scheme is in its file: spelt as the scheme
// is stored (see storedSchemeName) when the file holds its button row, as given when a stick
// part finds line rows of that stick alone. Nothing when the file holds no such scheme; the user
// is told.
std::optional<SchemaOrt> schemaPruefen(DialogService& dialogs, Database& db, const SchemaOrt& ort,
                                       const TeilEbene& teil) {
  if (auto name = storedSchemeName(db, ort.schema)) return SchemaOrt{ort.datei, *name};
  if (teil.stick() && LinienVorhanden(db, teil.tabelle(), ort.schema)) return ort;
  dialogs.message("Das Schema „" + ort.schema + "“ gibt es in der Datenbank " + ort.datei +
                  " nicht.\r\nEs wurde nichts geändert.");
  return std::nullopt;
}

// One stick layer of a scheme in one file: its lines and its zone actions.
struct StickEbene {
  Database& db;
  const StickTabelle& stick;
  const std::string& schema;
  int layer;
};

StickEbene stickEbene(Database& db, const SchemaOrt& ort, const TeilEbene& teil) {
  return {db, teil.tabelle(), ort.schema, teil.layer};
}

struct StickInhalt {
  EbenenZeilen linien;
  std::vector<ZonenAktionWerte> aktionen;
};

StickInhalt stickLesen(const StickEbene& e) {
  return {EbenenZeilenLesen(e.db, e.stick, e.schema, e.layer),
          EbenenAktionenLesen(e.db, e.stick, e.schema, e.layer)};
}

// Replaces the layer's lines and zone actions by inhalt; the actions take the layer's
// scheme and shift layer. A scheme without line rows gets the rows of a new scheme first, as
// its zone editor would give it, so the written lines stay and the zone actions fit them.
void stickSchreiben(const StickEbene& e, const StickInhalt& inhalt) {
  LinienSicherstellen(e.db, e.stick, e.schema);
  EbenenZeilenSchreiben(e.db, e.stick, e.schema, e.layer, inhalt.linien);
  EbenenAktionenLoeschen(e.db, e.stick, e.schema, e.layer);
  EbenenAktionenAnlegen(e.db, e.stick, e.schema, e.layer, inhalt.aktionen);
}

// Both sides are read before either is written; each takes the other's lines and zone actions.
void stickTauschen(const StickEbene& a, const StickEbene& b) {
  const StickInhalt inhaltA = stickLesen(a);
  const StickInhalt inhaltB = stickLesen(b);
  stickSchreiben(a, inhaltB);
  stickSchreiben(b, inhaltA);
}

// Both rows are read before either is written, so two layers of one row change places
// too; a table where either scheme lacks its row is passed over.
void tastenTauschen(Database& qdb, const std::string& qSchema, int q, Database& zdb,
                    const std::string& zSchema, int z) {
  EbenenEintraege quelle = EbenenEintraegeLesen(qdb, qSchema, q);
  EbenenEintraege ziel = EbenenEintraegeLesen(zdb, zSchema, z);
  for (std::size_t t = 0; t < quelle.size(); ++t)
    if (!quelle[t] || !ziel[t]) quelle[t] = ziel[t] = std::nullopt;
  EbenenEintraegeSchreiben(qdb, qSchema, q, ziel);
  EbenenEintraegeSchreiben(zdb, zSchema, z, quelle);
}

}  // namespace

void SchemaTeilLoeschen(DialogService& dialogs, const SchemaOrt& quelle, int teil) {
  const auto t = teilEbene(teil);
  if (!t) return;
  auto db = DatenbankOeffnen(dialogs, kNichtGeloescht, quelle.datei);
  if (!db) return;
  try {
    Transaction tx(*db);
    const auto q = schemaPruefen(dialogs, *db, quelle, *t);
    if (!q) return;
    if (t->stick()) {
      EbenenAktionenLoeschen(*db, t->tabelle(), q->schema, t->layer);
      // Asked before the commit: a failure afterwards still leaves the actions in place.
      if (dialogs.show(kFelderFrage, {}, platform::Buttons::YesNo, platform::Icon::None) ==
          platform::Answer::Yes)
        EbenenZeilenSchreiben(*db, t->tabelle(), q->schema, t->layer, StandardEbenenZeilen(t->layer));
    } else {
      EbenenEintraegeSchreiben(*db, q->schema, t->layer, LeereEbenenEintraege());
    }
    tx.commit();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(dialogs, kNichtGeloescht, e);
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
    Transaction tx(v->ziel());
    const auto von = schemaPruefen(dialogs, v->quelle, quelle, *q);
    if (!von) return;
    std::vector<SchemaOrt> nach;
    for (const TeilEbene& z : zielEbenen) {
      auto ort = schemaPruefen(dialogs, v->ziel(), ziel, z);
      if (!ort) return;
      nach.push_back(std::move(*ort));
    }
    // Read once before anything is written: a target that is the source layer keeps it.
    const StickInhalt inhalt = stickLesen(stickEbene(v->quelle, *von, *q));
    for (std::size_t i = 0; i < zielEbenen.size(); ++i)
      stickSchreiben(stickEbene(v->ziel(), nach[i], zielEbenen[i]), inhalt);
    tx.commit();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(dialogs, kNichtKopiert, e);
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
    Transaction tx(v->quelle);
    const auto von = schemaPruefen(dialogs, v->quelle, quelle, *q);
    if (!von) return;
    const auto nach = schemaPruefen(dialogs, v->ziel(), ziel, *z);
    if (!nach) return;
    // A part exchanged with itself stays as it is: no exchange, so nothing to report done.
    if (!v->eigenesZiel && teil == j && gleichesSchema(von->schema, nach->schema)) return;
    if (q->stick())
      stickTauschen(stickEbene(v->quelle, *von, *q), stickEbene(v->ziel(), *nach, *z));
    else
      tastenTauschen(v->quelle, von->schema, q->layer, v->ziel(), nach->schema, z->layer);
    tx.commit();
  } catch (const DbError& e) {
    DatenbankFehlerMelden(dialogs, kNichtGetauscht, e);
    return;
  }
  dialogs.message(kWechselFertig);
}

}  // namespace tolvani::store
