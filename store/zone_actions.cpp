/*
 * Reads and changes a scheme's zone actions, which are keyed by scheme, shift layer and the four
 * positions in the Links, Rechts, Oben and Unten columns. The dialog-facing functions each open
 * the file through withDatabase, which tells the user of a failure with the given message. Those
 * that change several rows do so inside a Transaction committed only after the last change.
 * moveBound re-keys actions after a line moves and is shared by GrenzeVerschieben and dropLines,
 * so a lone move and a drop with stored lines behave alike. The functions taking a Database work
 * on a file that is already open.
 */
#include "store/zone_actions.h"

#include <algorithm>
#include <vector>

#include "store/richtung.h"
#include "store/stick_lines.h"
#include "store/zone_action_text.h"

namespace tolvani::store {

namespace {

// What the user is told could not be done when the database fails.
constexpr const char* kActionNotRead = "Die Aktion des Feldes konnte nicht gelesen werden";
constexpr const char* kActionNotSaved =
    "Die Aktion des Feldes konnte nicht gespeichert werden";
constexpr const char* kLineNotRemoved = "Die Linie konnte nicht entfernt werden";
constexpr const char* kNotMoved = "Die Aktionen konnten der verschobenen Linie nicht folgen";

// Only these four values have key columns, so every function that builds a column from a direction
// checks this first.
bool validDirection(int direction) { return direction >= Links && direction <= Unten; }

// Positions of the lines of direction in layer, as the line table holds them.
std::vector<std::int64_t> linePositions(platform::Database& db, const StickTabelle& stick,
                                        const std::string& scheme, int layer, int direction) {
  const std::string column = lineColumn(layer, direction);
  platform::RecordSet rows = db.select(stick.lines, {{"Schemaname", scheme}});
  std::vector<std::int64_t> out;
  for (; !rows.eof(); rows.moveNext()) {
    const std::int64_t index = rows.get("Index").toInt();
    const std::int64_t position = rows.get(column).toInt();
    // Only index rows 1..19 are taken as lines here, and a 0 position means the row holds no line
    // in this column.
    if (index >= 1 && index <= 19 && position != 0) out.push_back(position);
  }
  return out;
}

// The re-keying of GrenzeVerschieben on an open database, inside the caller's transaction.
void moveBound(platform::Database& db, const StickTabelle& stick, const std::string& scheme,
               std::int16_t layer, std::int32_t direction, std::int32_t to,
               std::int32_t from) {
  const std::string column = keyColumn(direction);
  platform::RecordSet rows =
      db.select(stick.actions, {{"Schemaname", scheme}, {"Umschalt", layer}, {column, from}});
  // When some row is keyed exactly on from, only those rows move, and the near-match search below
  // is skipped.
  const bool exact = !rows.eof();
  std::vector<std::int64_t> lines;
  if (!exact) {
    // No key holds the old position exactly: take keys that lie within 9 units of it,
    // but never the key of another line, and never a 0 (the centre column or row).
    lines = linePositions(db, stick, scheme, layer, direction);
    rows = db.select(stick.actions, {{"Schemaname", scheme}, {"Umschalt", layer}});
  }
  for (; !rows.eof(); rows.moveNext()) {
    if (!exact) {
      const std::int64_t value = rows.get(column).toInt();
      // For example, with from = 1000 the keys 991 to 1009 qualify, unless a key equals a current
      // line position.
      if (value == 0 || value <= std::int64_t{from} - 10 || value >= std::int64_t{from} + 10 ||
          std::find(lines.begin(), lines.end(), value) != lines.end())
        continue;
    }
    rows.set(column, to);
    rows.update();
  }
}

platform::RecordSet layerActions(platform::Database& db, const StickTabelle& stick,
                                 const std::string& scheme, int layer) {
  return db.select(stick.actions, {{"Schemaname", scheme}, {"Umschalt", layer}});
}

}  // namespace

// A key column is named like the direction's line column of layer 0.
std::string keyColumn(int direction) { return lineColumn(0, direction); }

std::optional<std::string> ZonenAktionLesen(platform::DialogService& dialogs,
                                            const SchemaOrt& place, const StickTabelle& stick,
                                            const std::array<std::int32_t, 5>& key, bool* read) {
  std::optional<std::string> action;
  const bool ok =
      withDatabase(dialogs, place.file, kActionNotRead, [&](platform::Database& db) {
        // key[0] is the layer, and key[1..4] are Links, Rechts, Oben and Unten in that order.
        platform::RecordSet rows = db.select(stick.actions, {{"Schemaname", place.scheme},
                                                             {"Umschalt", key[0]},
                                                             {"Links", key[1]},
                                                             {"Rechts", key[2]},
                                                             {"Oben", key[3]},
                                                             {"Unten", key[4]}});
        // Only the first matching row is read; action stays empty both when there is no row and
        // when the database failed, and read tells the two apart.
        if (!rows.eof()) action = rows.get("Aktion").toText();
      });
  if (read != nullptr) *read = ok;
  return action;
}

void ZonenAktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                          const StickTabelle& stick, const ZonenAktionSatz& record) {
  withDatabase(dialogs, place.file, kActionNotSaved, [&](platform::Database& db) {
    // The row is looked for under the scheme it would be added to, so a store never
    // adds a second row for a zone.
    platform::RecordSet rows = db.select(stick.actions, {{"Schemaname", place.scheme},
                                                         {"Umschalt", record.layer},
                                                         {"Links", record.left},
                                                         {"Rechts", record.right},
                                                         {"Oben", record.top},
                                                         {"Unten", record.bottom}});
    // The values follow the column order of the select above, with the action last.
    if (rows.eof()) {
      db.insertInOrder(stick.actions, {place.scheme, record.layer, record.left, record.right,
                                       record.top, record.bottom, record.action});
      return;
    }
    // For an existing row only the action text changes; its key stays as it was.
    rows.set("Aktion", record.action);
    rows.update();
  });
}

bool GrenzeUnbenutzt(platform::DialogService& dialogs, const SchemaOrt& place,
                     const StickTabelle& stick, std::int16_t layer, std::int16_t direction,
                     std::int32_t position, bool* read) {
  // An invalid direction returns before the database is asked, so read stays true in that case.
  if (read != nullptr) *read = true;
  // Without a valid direction the line cannot be checked, so it stays.
  if (!validDirection(direction)) return false;
  bool unused = true;
  const bool ok =
      withDatabase(dialogs, place.file, kLineNotRemoved, [&](platform::Database& db) {
        Transaction tx(db);
        platform::RecordSet rows =
            db.select(stick.actions, {{"Schemaname", place.scheme},
                                      {"Umschalt", layer},
                                      {keyColumn(direction), position}});
        while (!rows.eof()) {
          // Only the exact text "3" counts as cleared here; an empty action text keeps the line,
          // unlike in deleteEmptyActions.
          if (rows.get("Aktion").toText() == zoneKindText(kLeerfeld)) {
            // The loop moves on only past kept rows, relying on remove to leave the cursor on the
            // next row.
            rows.remove();
          } else {
            unused = false;
            rows.moveNext();
          }
        }
        // The cleared rows are deleted and committed even when another action keeps the line.
        tx.commit();
      });
  if (read != nullptr) *read = ok;
  // A database failure answers false, so the line is kept whenever the check could not be made.
  return ok && unused;
}

void GrenzeVerschieben(platform::DialogService& dialogs, const SchemaOrt& place,
                       const StickTabelle& stick, std::int16_t layer, std::int32_t direction,
                       std::int32_t to, std::int32_t from) {
  // The layer range is checked here because moveBound does not check it.
  if (!validDirection(direction) || layer < 0 || layer > 2) return;
  withDatabase(dialogs, place.file, kNotMoved, [&](platform::Database& db) {
    Transaction tx(db);
    moveBound(db, stick, place.scheme, layer, direction, to, from);
    tx.commit();
  });
}

bool dropLines(platform::DialogService& dialogs, const SchemaOrt& place,
               const StickTabelle& stick, const Linien& lines, std::int32_t mask,
               std::int16_t layer, std::span<const LineMove> moves) {
  return withDatabase(dialogs, place.file, kLinesNotSaved, [&](platform::Database& db) {
    Transaction tx(db);
    writeLines(db, stick, place.scheme, lines, mask);
    // The lines and mask are written even when the layer is out of range; only the key moves are
    // skipped then, and invalid directions are skipped one move at a time.
    if (layer >= 0 && layer <= 2)
      for (const LineMove& v : moves)
        if (validDirection(v.direction))
          moveBound(db, stick, place.scheme, layer, v.direction, v.to, v.from);
    tx.commit();
  });
}

// The values stay as stored, without conversion, so insertLayerActions can write them back
// unchanged.
std::vector<ZoneActionValues> readLayerActions(platform::Database& db, const StickTabelle& stick,
                                               const std::string& scheme, int layer) {
  std::vector<ZoneActionValues> out;
  for (platform::RecordSet rows = layerActions(db, stick, scheme, layer); !rows.eof();
       rows.moveNext()) {
    ZoneActionValues a;
    for (int d = 0; d < 4; ++d)
      a.key[static_cast<std::size_t>(d)] = rows.get(keyColumn(d));
    a.action = rows.get("Aktion");
    out.push_back(std::move(a));
  }
  return out;
}

void deleteLayerActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer) {
  // Every row of the layer is removed; the loop again relies on remove to advance the cursor.
  platform::RecordSet rows = layerActions(db, stick, scheme, layer);
  while (!rows.eof()) rows.remove();
}

void deleteEmptyActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer) {
  platform::RecordSet rows = layerActions(db, stick, scheme, layer);
  while (!rows.eof()) {
    // isEmptyField treats both "3" and an empty text as no action.
    if (isEmptyField(rows.get("Aktion").toText()))
      rows.remove();
    else
      rows.moveNext();
  }
}

void insertLayerActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer,
                        const std::vector<ZoneActionValues>& actions) {
  for (const ZoneActionValues& a : actions) {
    // Each row takes the scheme and layer given here rather than the ones it was read from, so
    // this can copy one layer's actions into another layer or scheme.
    std::vector<platform::Condition> row{{"Schemaname", scheme}, {"Umschalt", layer}};
    for (int d = 0; d < 4; ++d)
      row.emplace_back(keyColumn(d), a.key[static_cast<std::size_t>(d)]);
    row.emplace_back("Aktion", a.action);
    db.insert(stick.actions, row);
  }
}

}  // namespace tolvani::store
