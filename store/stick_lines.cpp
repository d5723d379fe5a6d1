/*
 * Reads and writes a stick's line table, where each scheme owns rows with Index 1..20 and each row
 * holds twelve columns, four directions in each of three layers. Every reader and writer finds
 * rows by Index through rowSlot: only the first row of each Index 1..20 counts, so a duplicate or
 * out-of-range row never overwrites or shifts another. The zone editor's path reads and writes
 * whole Linien arrays plus the mask (StickLinienLesen, StickLinienSpeichern through writeLines).
 * The part operations' path reads and writes one layer as stored Values (readLayerRows,
 * writeLayerRows). Only StandardLinienAnlegen inserts rows; every other writer updates rows that
 * already exist.
 */
#include "store/stick_lines.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace tolvani::store {

namespace {

// The columns of the directions, in the order of Richtung.
constexpr std::array<const char*, 4> kDirectionNames{"Links", "Rechts", "Oben", "Unten"};
// Layer 0 has no suffix, so lineColumn(0, 0) is "Links" and lineColumn(1, 2) is "Oben2".
constexpr std::array<const char*, 3> kLayerSuffix{"", "2", "3"};

// A position in joystick units; a damaged database may hold any number.
std::int32_t asPosition(const platform::Value& v) {
  // For example, -5 reads as 0 and 70000 as 65535.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v.toInt(), 0, 65535));
}

// The place of a row with this Index that counts, given the places the rows before it took:
// the first row of each Index 1..20; rows with other numbers are passed over.
std::optional<std::size_t> rowSlot(std::int64_t index, std::array<bool, 21>& taken) {
  // A second row with Index 3 finds taken[3] set and gets no place, so the first one in Index
  // order keeps slot 3; slot 0 is never handed out.
  if (index < 1 || index > kMaskRow || taken[static_cast<std::size_t>(index)]) return {};
  taken[static_cast<std::size_t>(index)] = true;
  return static_cast<std::size_t>(index);
}

}  // namespace

platform::RecordSet selectLineRows(platform::Database& db, const std::string& table,
                                   const std::string& scheme) {
  return db.select(table, {{"Schemaname", scheme}}, "Index");
}

// The result holds record positions, not Index values: callers pass them to rows.move to return to
// a row.
std::array<std::optional<std::size_t>, 21> rowsByIndex(platform::RecordSet& rows) {
  std::array<std::optional<std::size_t>, 21> out;
  std::array<bool, 21> taken{};
  for (std::size_t n = 0; n < rows.count(); ++n) {
    rows.move(n);
    if (const auto place = rowSlot(rows.get("Index").toInt(), taken)) out[*place] = n;
  }
  return out;
}

platform::PreparedSelect linesQuery(platform::Database& db, const std::string& table) {
  // Index, then the four directions of layer 0, 1 and 2.
  std::vector<std::string> columns{"Index"};
  for (int layer = 0; layer < 3; ++layer)
    for (int d = 0; d < 4; ++d) columns.push_back(lineColumn(layer, d));
  // The column order fixes the positions readLineRows reads: direction d of layer l is value 1 +
  // 4*l + d, so "Oben2" (layer 1, direction 2) is value 7.
  return db.prepareSelect(table, columns, {"Schemaname"}, "Index");
}

std::string lineColumn(int layer, int direction) {
  return std::string(kDirectionNames.at(direction)) + kLayerSuffix.at(layer);
}

LineRows defaultLineRows() {
  LineRows out{};
  // Row 20 stays 0, so a new scheme's layer-off mask is 0.
  out[1].fill(StandardMittelzone);
  return out;
}

void StandardLinienAnlegen(platform::Database& db, const std::string& table, const std::string& scheme) {
  const LineRows rows = defaultLineRows();
  // All or none: an incomplete set would never be completed later.
  db.execute("SAVEPOINT standardlinien");
  try {
    for (int k = 1; k <= kMaskRow; ++k) {
      std::vector<platform::Condition> row{{"Schemaname", scheme}, {"Index", k}};
      for (int layer = 0; layer < 3; ++layer)
        for (int d = 0; d < 4; ++d)
          row.emplace_back(lineColumn(layer, d),
                           rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(d)]);
      db.insert(table, row);
    }
  } catch (const platform::DbError&) {
    // ROLLBACK TO leaves the savepoint open, so RELEASE must still close it.
    db.execute("ROLLBACK TO standardlinien; RELEASE standardlinien");
    throw;
  }
  db.execute("RELEASE standardlinien");
}

LineRows readLineRows(platform::DialogService& dialogs, platform::Database& db,
                      platform::PreparedSelect& query, const std::string& scheme,
                      WithoutRows withoutRows) {
  LineRows out{};
  // Any row sets this, even one whose Index is passed over, so a scheme whose rows all have bad
  // Index values gets zeros and no new rows.
  bool rowsThere = false;
  auto read = [&] {
    std::array<bool, 21> taken{};
    query.run({scheme}, [&](const std::vector<platform::Value>& row) {
      rowsThere = true;
      const auto place = rowSlot(row[0].toInt(), taken);
      if (!place) return;
      for (std::size_t layer = 0; layer < 3; ++layer)
        for (std::size_t d = 0; d < 4; ++d)
          out[*place][layer][d] = asPosition(row[1 + 4 * layer + d]);
    });
  };
  read();
  if (!rowsThere) {
    // Default hands back the rows a new scheme would get and touches nothing; Report inserts them
    // and reads them back through the same query.
    if (withoutRows == WithoutRows::Default) return defaultLineRows();
    dialogs.message("Es wird ein neues Schema erstellen!");
    StandardLinienAnlegen(db, query.table(), scheme);
    read();
  }
  return out;
}

LineRows readLineRows(platform::DialogService& dialogs, platform::Database& db,
                      const std::string& table, const std::string& scheme,
                      WithoutRows withoutRows) {
  platform::PreparedSelect query = linesQuery(db, table);
  return readLineRows(dialogs, db, query, scheme, withoutRows);
}

void StickLinienLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                      const StickTabelle& stick, Linien& lines, std::int32_t& mask,
                      WithoutRows withoutRows) {
  withDatabase(dialogs, place.file, "Die Linien konnten nicht gelesen werden",
               [&](platform::Database& db) {
                    const LineRows rows =
                        readLineRows(dialogs, db, stick.lines, place.scheme, withoutRows);
                    // Filled completely before it reaches the caller: a failed read leaves the
                    // array as it was.
                    Linien read{};
                    // Only rows 1..19 become lines; row 20 feeds only mask, and index 0 and 20 of
                    // each layer stay 0.
                    for (std::size_t layer = 0; layer < 3; ++layer)
                      for (std::size_t i = 1; i < kMaskRow; ++i)
                        read[layer][i] = rows[i][layer];
                    lines = read;
                    // A scheme without a row 20 gives a mask of 0.
                    mask = rows[kMaskRow][0][0];
                  });
}

void writeLines(platform::Database& db, const StickTabelle& stick, const std::string& scheme,
                const Linien& lines, std::int32_t mask) {
  platform::RecordSet rows = selectLineRows(db, stick.lines, scheme);
  const auto byIndex = rowsByIndex(rows);
  // A missing row is not created; only columns whose value changed are written.
  for (std::size_t i = 1; i < kMaskRow; ++i) {
    if (!byIndex[i]) continue;
    rows.move(*byIndex[i]);
    for (int layer = 0; layer < 3; ++layer)
      for (int d = 0; d < 4; ++d) {
        const std::string column = lineColumn(layer, d);
        const std::int32_t wanted = lines[static_cast<std::size_t>(layer)][i][static_cast<std::size_t>(d)];
        if (rows.get(column).toInt() != wanted) rows.set(column, wanted);
      }
    rows.update();
  }
  if (const auto maskRow = byIndex[kMaskRow]) {
    rows.move(*maskRow);
    // The mask goes into layer 0's Links column of row 20 whatever it held before.
    rows.set("Links", mask);
    rows.update();
  }
}

bool StickLinienSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                          const StickTabelle& stick, const Linien& lines, std::int32_t mask) {
  return withDatabase(dialogs, place.file, kLinesNotSaved, [&](platform::Database& db) {
    Transaction tx(db);
    writeLines(db, stick, place.scheme, lines, mask);
    tx.commit();
  });
}

LayerRows defaultLayerRows(int layer) {
  const LineRows lineRows = defaultLineRows();
  LayerRows out;
  // Rows 1..20 are all filled, so for layer 0 the mask in row 20 is reset to 0 too.
  for (std::size_t i = 1; i < out.size(); ++i) {
    std::array<platform::Value, 4> fields;
    for (std::size_t d = 0; d < 4; ++d)
      fields[d] = platform::Value(std::int64_t{lineRows[i][static_cast<std::size_t>(layer)][d]});
    out[i] = fields;
  }
  return out;
}

LayerRows readLayerRows(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer) {
  platform::RecordSet rows = selectLineRows(db, stick.lines, scheme);
  // With no rows at all the defaults stand in; with some rows, each missing Index stays empty so
  // writeLayerRows passes it over.
  if (rows.eof()) return defaultLayerRows(layer);
  const auto byIndex = rowsByIndex(rows);
  LayerRows out;
  for (std::size_t i = 1; i < out.size(); ++i) {
    if (!byIndex[i]) continue;
    rows.move(*byIndex[i]);
    std::array<platform::Value, 4> fields;
    for (int d = 0; d < 4; ++d)
      fields[static_cast<std::size_t>(d)] = rows.get(lineColumn(layer, d));
    out[i] = fields;
  }
  return out;
}

void writeLayerRows(platform::Database& db, const StickTabelle& stick,
                    const std::string& scheme, int layer, const LayerRows& values) {
  platform::RecordSet rows = selectLineRows(db, stick.lines, scheme);
  const auto byIndex = rowsByIndex(rows);
  for (std::size_t i = 1; i < values.size(); ++i) {
    // Rows are never inserted here; a caller that needs them calls ensureLines first, as
    // writeStick does.
    if (!byIndex[i] || !values[i]) continue;
    rows.move(*byIndex[i]);
    for (int d = 0; d < 4; ++d)
      rows.set(lineColumn(layer, d), (*values[i])[static_cast<std::size_t>(d)]);
    rows.update();
  }
}

bool linesPresent(platform::Database& db, const StickTabelle& stick, const std::string& scheme) {
  return !selectLineRows(db, stick.lines, scheme).eof();
}

void ensureLines(platform::Database& db, const StickTabelle& stick,
                 const std::string& scheme) {
  // The check and the inserts run on db, inside whatever transaction the caller holds.
  if (!linesPresent(db, stick, scheme)) StandardLinienAnlegen(db, stick.lines, scheme);
}

}  // namespace tolvani::store
