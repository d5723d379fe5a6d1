#pragma once
// The stick lines of a scheme (tblStick / tblStickR): rows 1..19 hold the lines
// of every direction and shift layer, row 20 holds the stick's layer-off mask.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/record_set.h"
#include "store/store.h"

namespace tolvani::store {

// The zone editor's line array: (layer 0..2, index 0..20, direction 0..3).
// Indices 1..19 mirror rows 1..19; index 0 and 20 are never stored.
using Linien = std::array<std::array<std::array<std::int32_t, 4>, 21>, 3>;

// Row 1 of a new scheme in every layer: Links, Rechts, Oben, Unten.
inline constexpr std::array<std::int32_t, 4> StandardMittelzone{27072, 38399, 25941, 39679};

// The last line row: its Links column holds the stick's layer-off mask, not a line.
inline constexpr int kMaskenZeile = 20;

// The stored rows of one scheme by Index: (row 0..20, layer, direction); row 0 stays 0,
// a missing row holds zeros, and the mask is row 20, layer 0, direction 0.
using LinienZeilen = std::array<std::array<std::array<std::int32_t, 4>, 3>, 21>;

// What reading the lines of a scheme that has no line rows does.
enum class OhneZeilen {
  Melden,   // adds the default rows, telling the user first
  Anlegen,  // adds the default rows silently
  Vorgabe,  // reads the default rows and writes nothing: a look only
};

// Reads the lines of AktuellesSchema from the table that StickFensterName chooses and sets
// that stick's mask; a scheme without rows gets its default rows first, with a message
// (ohneZeilen says otherwise).
void StickLinienLesen(Store& store, Linien& linien, OhneZeilen ohneZeilen = OhneZeilen::Melden);
// Adds the 20 default rows of AktuellesSchema to table (tblStick or tblStickR), all or none.
void StandardLinienAnlegen(Store& store, platform::Database& db, const std::string& table);
// The same for scheme.
void StandardLinienAnlegen(platform::Database& db, const std::string& table,
                           const std::string& scheme);
// The rows a new scheme gets: row 1 holds StandardMittelzone in every layer, the others 0.
LinienZeilen StandardLinienZeilen();
// What the user is told when storing the lines failed (see DatenbankFehlerMelden).
inline constexpr const char* kLinienNichtGespeichert =
    "Die Linien konnten nicht gespeichert werden";

// Writes rows 1..19 of all layers and the chosen stick's mask into row 20, all or nothing.
// False when the database failed; the user has been told.
bool StickLinienSpeichern(Store& store, const Linien& linien);
// The writing itself, on an open database and inside the caller's transaction.
void LinienSchreiben(Store& store, platform::Database& db, const Linien& linien);

// The column of direction (0..3) in layer (0..2): "Links", "Links2", "Links3", ...
std::string LinienSpalte(int layer, int direction);

// The line rows of scheme in table, in ascending Index.
platform::RecordSet LinienZeilenWaehlen(platform::Database& db, const std::string& table,
                                        const std::string& scheme);
// For each Index 1..20 the position in rows of the first row with that Index; empty where
// there is none. Rows with other numbers are passed over.
std::array<std::optional<std::size_t>, 21> ZeilenNachIndex(platform::RecordSet& rows);

// The select of one scheme's rows of table (the scheme name is its one value), in Index order,
// kept by whoever reads them again and again.
platform::PreparedSelect LinienAbfrage(platform::Database& db, const std::string& table);
// Reads the line rows of AktuellesSchema through abfrage, a LinienAbfrage on db; ohneZeilen
// says what a scheme without any row gets.
LinienZeilen LinienZeilenLesen(Store& store, platform::Database& db, platform::PreparedSelect& abfrage,
                               OhneZeilen ohneZeilen);
// The same through a select made for this one read of table.
LinienZeilen LinienZeilenLesen(Store& store, platform::Database& db, const std::string& table,
                               OhneZeilen ohneZeilen);

}  // namespace tolvani::store
