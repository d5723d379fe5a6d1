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

constexpr const char* kFieldsQuestion =
    "Die Aktionen wurden gelöscht, möchten Sie die Felder auch löschen?";
constexpr const char* kSwapDone = "Aktion Wechsel ist durchgeführt!";
// What the user is told could not be done when a database fails.
constexpr const char* kNotDeleted = "Der Teil konnte nicht gelöscht werden";
constexpr const char* kNotCopied = "Der Teil konnte nicht kopiert werden";
constexpr const char* kNotSwapped = "Die Teile konnten nicht getauscht werden";

// The part and shift layer that a TeilEbenenIndex names.
struct PartLayer {
  enum class Kind { LeftStick, Buttons, RightStick };
  Kind kind;
  int layer;
  bool stick() const { return kind != Kind::Buttons; }
  const StickTabelle& table() const {
    return kind == Kind::LeftStick ? kLeftStick : kRightStick;
  }
};

std::optional<PartLayer> partLayer(int index) {
  if (index < 0 || index >= kPartLayers) return std::nullopt;
  return PartLayer{static_cast<PartLayer::Kind>(index / 3), index % 3};
}

// Scheme names compare as the database compares them: ASCII letters without regard to case.
bool sameScheme(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The databases of one operation: the source's file and the target's, one Database when
// source and target name one file, however the paths are spelled, so that one transaction
// covers both sides.
struct Connections {
  Database source;
  std::optional<Database> ownTarget;
  Database& target() { return ownTarget ? *ownTarget : source; }
};

// How a target file of its own is reached: on a connection of its own, for an operation that
// writes only the target, or attached to the source's connection, for one that writes both:
// one transaction then covers both files, and SQLite commits it in both or in neither.
enum class TargetFile { OwnConnection, Attached };

std::optional<Connections> connect(DialogService& dialogs, const char* operation,
                                   const std::string& sourceFile, const std::string& targetFile,
                                   TargetFile kind) {
  auto source = openDatabase(dialogs, operation, sourceFile);
  if (!source) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::equivalent(sourceFile, targetFile, ec))
    return Connections{std::move(*source), std::nullopt};
  if (kind == TargetFile::OwnConnection) {
    auto target = openDatabase(dialogs, operation, targetFile);
    if (!target) return std::nullopt;
    return Connections{std::move(*source), std::move(target)};
  }
  try {
    Database target = source->attach(targetFile, "ziel");
    return Connections{std::move(*source), std::move(target)};
  } catch (const DbError& e) {
    reportDatabaseError(dialogs, operation, e);
    return std::nullopt;
  }
}

// place as the part's operation works on it, when place's scheme is in its file: spelt as the
// scheme is stored (see storedSchemeName) when the file holds its button row, as given when a stick
// part finds line rows of that stick alone. Nothing when the file holds no such scheme; the user
// is told.
std::optional<SchemaOrt> checkScheme(DialogService& dialogs, Database& db, const SchemaOrt& place,
                                     const PartLayer& part) {
  if (auto name = storedSchemeName(db, place.scheme)) return SchemaOrt{place.file, *name};
  if (part.stick() && linesPresent(db, part.table(), place.scheme)) return place;
  dialogs.message("Das Schema „" + place.scheme + "“ gibt es in der Datenbank " + place.file +
                  " nicht.\r\nEs wurde nichts geändert.");
  return std::nullopt;
}

// One stick layer of a scheme in one file: its lines and its zone actions.
struct StickLayer {
  Database& db;
  const StickTabelle& stick;
  const std::string& scheme;
  int layer;
};

StickLayer stickLayer(Database& db, const SchemaOrt& place, const PartLayer& part) {
  return {db, part.table(), place.scheme, part.layer};
}

struct StickContent {
  LayerRows lines;
  std::vector<ZoneActionValues> actions;
};

StickContent readStick(const StickLayer& e) {
  return {readLayerRows(e.db, e.stick, e.scheme, e.layer),
          readLayerActions(e.db, e.stick, e.scheme, e.layer)};
}

// Replaces the layer's lines and zone actions by content; the actions take the layer's
// scheme and shift layer. A scheme without line rows gets the rows of a new scheme first, as
// its zone editor would give it, so the written lines stay and the zone actions fit them.
void writeStick(const StickLayer& e, const StickContent& content) {
  ensureLines(e.db, e.stick, e.scheme);
  writeLayerRows(e.db, e.stick, e.scheme, e.layer, content.lines);
  deleteLayerActions(e.db, e.stick, e.scheme, e.layer);
  insertLayerActions(e.db, e.stick, e.scheme, e.layer, content.actions);
}

// Both sides are read before either is written; each takes the other's lines and zone actions.
void swapSticks(const StickLayer& a, const StickLayer& b) {
  const StickContent contentA = readStick(a);
  const StickContent contentB = readStick(b);
  writeStick(a, contentB);
  writeStick(b, contentA);
}

// Both rows are read before either is written, so two layers of one row change places
// too; a table where either scheme lacks its row is passed over.
void swapButtons(Database& sourceDb, const std::string& sourceScheme, int sourceLayer,
                 Database& targetDb, const std::string& targetScheme, int targetLayer) {
  LayerEntries source = readLayerEntries(sourceDb, sourceScheme, sourceLayer);
  LayerEntries target = readLayerEntries(targetDb, targetScheme, targetLayer);
  for (std::size_t t = 0; t < source.size(); ++t)
    if (!source[t] || !target[t]) source[t] = target[t] = std::nullopt;
  writeLayerEntries(sourceDb, sourceScheme, sourceLayer, target);
  writeLayerEntries(targetDb, targetScheme, targetLayer, source);
}

}  // namespace

void SchemaTeilLoeschen(DialogService& dialogs, const SchemaOrt& source, int part) {
  const auto t = partLayer(part);
  if (!t) return;
  auto db = openDatabase(dialogs, kNotDeleted, source.file);
  if (!db) return;
  try {
    Transaction tx(*db);
    const auto checked = checkScheme(dialogs, *db, source, *t);
    if (!checked) return;
    if (t->stick()) {
      deleteLayerActions(*db, t->table(), checked->scheme, t->layer);
      // Asked before the commit: a failure afterwards still leaves the actions in place.
      if (dialogs.show(kFieldsQuestion, {}, platform::Buttons::YesNo, platform::Icon::None) ==
          platform::Answer::Yes)
        writeLayerRows(*db, t->table(), checked->scheme, t->layer, defaultLayerRows(t->layer));
    } else {
      writeLayerEntries(*db, checked->scheme, t->layer, emptyLayerEntries());
    }
    tx.commit();
  } catch (const DbError& e) {
    reportDatabaseError(dialogs, kNotDeleted, e);
  }
}

void SchemaTeilKopieren(DialogService& dialogs, const SchemaOrt& source, int part,
                        const SchemaOrt& target, const TargetParts& targets) {
  const auto sourcePart = partLayer(part);
  if (!sourcePart || !sourcePart->stick()) return;
  std::vector<PartLayer> targetLayers;
  for (int k = 0; k < kPartLayers; ++k)
    if (targets.test(static_cast<std::size_t>(k)) && partLayer(k)->stick())
      targetLayers.push_back(*partLayer(k));
  if (targetLayers.empty()) return;
  auto v = connect(dialogs, kNotCopied, source.file, target.file, TargetFile::OwnConnection);
  if (!v) return;
  try {
    // Only the target is written; the source may be a file that cannot be written.
    Transaction tx(v->target());
    const auto from = checkScheme(dialogs, v->source, source, *sourcePart);
    if (!from) return;
    std::vector<SchemaOrt> to;
    for (const PartLayer& targetPart : targetLayers) {
      auto place = checkScheme(dialogs, v->target(), target, targetPart);
      if (!place) return;
      to.push_back(std::move(*place));
    }
    // Read once before anything is written: a target that is the source layer keeps it.
    const StickContent content = readStick(stickLayer(v->source, *from, *sourcePart));
    for (std::size_t i = 0; i < targetLayers.size(); ++i)
      writeStick(stickLayer(v->target(), to[i], targetLayers[i]), content);
    tx.commit();
  } catch (const DbError& e) {
    reportDatabaseError(dialogs, kNotCopied, e);
  }
}

void SchemaTeilTauschen(DialogService& dialogs, const SchemaOrt& source, int part,
                        const SchemaOrt& target, const TargetParts& targets) {
  const auto sourcePart = partLayer(part);
  int j = 0;
  while (j < kPartLayers && !targets.test(static_cast<std::size_t>(j))) ++j;
  const auto targetPart = partLayer(j);
  if (!sourcePart || !targetPart || sourcePart->stick() != targetPart->stick()) return;
  auto v = connect(dialogs, kNotSwapped, source.file, target.file, TargetFile::Attached);
  if (!v) return;
  try {
    // On the one connection: the transaction holds both files.
    Transaction tx(v->source);
    const auto from = checkScheme(dialogs, v->source, source, *sourcePart);
    if (!from) return;
    const auto to = checkScheme(dialogs, v->target(), target, *targetPart);
    if (!to) return;
    // A part exchanged with itself stays as it is: no exchange, so nothing to report done.
    if (!v->ownTarget && part == j && sameScheme(from->scheme, to->scheme)) return;
    if (sourcePart->stick())
      swapSticks(stickLayer(v->source, *from, *sourcePart),
                 stickLayer(v->target(), *to, *targetPart));
    else
      swapButtons(v->source, from->scheme, sourcePart->layer, v->target(), to->scheme,
                  targetPart->layer);
    tx.commit();
  } catch (const DbError& e) {
    reportDatabaseError(dialogs, kNotSwapped, e);
    return;
  }
  dialogs.message(kSwapDone);
}

}  // namespace tolvani::store
