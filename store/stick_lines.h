#pragma once
// The stick lines of a scheme (tblStick / tblStickR): rows 1..19 hold the lines
// of every direction and shift layer, row 20 holds the stick's layer-off mask.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/stick_table.h"

namespace tolvani::store {

// The zone editor's line array: (layer 0..2, index 0..20, direction 0..3).
// Indices 1..19 mirror rows 1..19; index 0 and 20 are never stored.
using Linien = std::array<std::array<std::array<std::int32_t, 4>, 21>, 3>;

// Row 1 of a new scheme in every layer: Links, Rechts, Oben, Unten.
inline constexpr std::array<std::int32_t, 4> StandardMittelzone{27072, 38399, 25941, 39679};

// The last line row: its Links column holds the stick's layer-off mask, not a line.
inline constexpr int kMaskRow = 20;

// The stored rows of one scheme by Index: (row 0..20, layer, direction); row 0 stays 0,
// a missing row holds zeros, and the mask is row 20, layer 0, direction 0.
using LineRows = std::array<std::array<std::array<std::int32_t, 4>, 3>, 21>;

// What reading the lines of a scheme that has no line rows does.
enum class WithoutRows {
  Report,   // adds the default rows, telling the user first
  Default,  // reads the default rows and writes nothing: a look only
};

// Reads the lines of place's scheme from stick's table, and the stick's layer-off mask into mask;
// a scheme without rows gets its default rows first, with a message (withoutRows says otherwise).
// A failed read leaves lines and mask as they were.
void StickLinienLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                      const StickTabelle& stick, Linien& lines, std::int32_t& mask,
                      WithoutRows withoutRows = WithoutRows::Report);
// Adds the 20 default rows of scheme to table (tblStick or tblStickR), all or none.
void StandardLinienAnlegen(platform::Database& db, const std::string& table,
                           const std::string& scheme);
// The rows a new scheme gets: row 1 holds StandardMittelzone in every layer, the others 0.
LineRows defaultLineRows();
// What the user is told when storing the lines failed (see reportDatabaseError).
inline constexpr const char* kLinesNotSaved =
    "Die Linien konnten nicht gespeichert werden";

// Writes rows 1..19 of all layers and the mask into row 20 of place's scheme in stick's table,
// all or nothing. False when the database failed; the user has been told.
bool StickLinienSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                          const StickTabelle& stick, const Linien& lines, std::int32_t mask);
// The writing itself, on an open database and inside the caller's transaction.
void writeLines(platform::Database& db, const StickTabelle& stick, const std::string& scheme,
                const Linien& lines, std::int32_t mask);

// The column of direction (0..3) in layer (0..2): "Links", "Links2", "Links3", ...
std::string lineColumn(int layer, int direction);

// The line rows of scheme in table, in ascending Index.
platform::RecordSet selectLineRows(platform::Database& db, const std::string& table,
                                   const std::string& scheme);
// For each Index 1..20 the position in rows of the first row with that Index; empty where
// there is none. Rows with other numbers are passed over.
std::array<std::optional<std::size_t>, 21> rowsByIndex(platform::RecordSet& rows);

// The select of one scheme's rows of table (the scheme name is its one value), in Index order,
// kept by whoever reads them again and again.
platform::PreparedSelect linesQuery(platform::Database& db, const std::string& table);
// Reads the line rows of scheme through query, a linesQuery on db; withoutRows says what
// a scheme without any row gets, and dialogs tells the user when it says so.
LineRows readLineRows(platform::DialogService& dialogs, platform::Database& db,
                      platform::PreparedSelect& query, const std::string& scheme,
                      WithoutRows withoutRows);
// The same through a select made for this one read of table.
LineRows readLineRows(platform::DialogService& dialogs, platform::Database& db,
                      const std::string& table, const std::string& scheme,
                      WithoutRows withoutRows);

// The layer's four line fields of each line row by Index, as stored, so that values travel
// unchanged between schemes and files; empty where the scheme lacks the row.
using LayerRows = std::array<std::optional<std::array<platform::Value, 4>>, kMaskRow + 1>;
// The fields of layer in every row of a new scheme: the bare centre field.
LayerRows defaultLayerRows(int layer);
// The fields of layer of scheme in stick's line table; a scheme without line rows has the
// lines a new scheme gets.
LayerRows readLayerRows(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer);
// Writes the fields of layer by Index, so a missing row never shifts a line into another row
// or onto the mask; a row that either side lacks stays as it is.
void writeLayerRows(platform::Database& db, const StickTabelle& stick,
                    const std::string& scheme, int layer, const LayerRows& values);
// Gives a scheme without line rows in stick's table the rows of a new scheme.
void ensureLines(platform::Database& db, const StickTabelle& stick,
                 const std::string& scheme);
// Whether scheme has line rows in stick's table.
bool linesPresent(platform::Database& db, const StickTabelle& stick, const std::string& scheme);

}  // namespace tolvani::store
