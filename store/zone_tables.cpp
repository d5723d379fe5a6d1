#include "store/zone_tables.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "store/database.h"
#include "store/stick_lines.h"
#include "store/zone_actions.h"

namespace tolvani::store {

namespace {

const StickLoad kNone;

// A position in joystick units; a damaged database may hold any number.
std::int32_t position(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v.toInt(), 0, 65535));
}

// One stick's actions of the layer that a run names, after the scheme: the four key
// columns, then the action text.
platform::PreparedSelect actionsQuery(platform::Database& db, const StickTabelle& stick) {
  std::vector<std::string> columns;
  for (int d = 0; d < 4; ++d) columns.push_back(keyColumn(d));
  columns.emplace_back("Aktion");
  return db.prepareSelect(stick.actions, columns, {"Schemaname", "Umschalt"});
}

}  // namespace

std::array<const StickLoad*, 2> ZoneTableLoader::ZonenTabellenLaden(const SchemaOrt& place,
                                                                       int layer, BusyFile busy) {
  errorReported_ = false;
  std::array<const StickLoad*, 2> out{&kNone, &kNone};
  if (layer < 0 || layer > 2) return out;
  chooseScheme(place.scheme);
  // However the load ends, it lets go of the file.
  struct Release {
    std::optional<Connection>& connection;
    ~Release() {
      if (connection) connection->readLock.reset();
    }
  } release{connection_};
  // The file is asked once per load; a stick that failed dropped the connection, and the
  // next one opens it again.
  std::optional<bool> ready;
  for (std::size_t s = 0; s < kSticks.size(); ++s) {
    try {
      if (!ready || !connection_) ready = prepare(place, busy);
      out[s] = *ready ? &read(place, layer, s) : held(s, layer);
    } catch (const platform::DbError& e) {
      report(e);
    }
  }
  return out;
}

void ZoneTableLoader::preload(const SchemaOrt& place) {
  chooseScheme(place.scheme);
  try {
    prepare(place, BusyFile::Wait);
    for (std::size_t s = 0; s < kSticks.size(); ++s)
      for (int layer = 0; layer < 3; ++layer) read(place, layer, s);
  } catch (const platform::DbError&) {
    // Said by the load that needs the layer, which tries again.
    connection_.reset();
  }
}

void ZoneTableLoader::report(const platform::DbError& e) {
  connection_.reset();
  if (!errorReported_) {
    errorReported_ = true;
    reportDatabaseError(dialogs_, "Die Felder des Sticks konnten nicht geladen werden", e);
  }
}

void ZoneTableLoader::chooseScheme(const std::string& scheme) {
  if (scheme == heldScheme_) return;
  for (auto& stick : held_)
    for (auto& layer : stick) layer.reset();
  heldScheme_ = scheme;
}

bool ZoneTableLoader::prepare(const SchemaOrt& place, BusyFile busy) {
  if (connection_ && connection_->db.moved()) {
    // A renamed copy took the name (as a restore or a sync client leaves it), or the file
    // went: what the kept connection reads is no longer the scheme database. Between the
    // going of one file and the coming of the next, there is nothing to ask.
    std::error_code ec;
    if (busy == BusyFile::Keep && !std::filesystem::exists(place.file, ec)) return false;
    connection_.reset();
  }
  if (!connection_) {
    connection_.emplace(platform::Database::openExisting(place.file));
    version_.reset();
  }
  if (busy == BusyFile::Keep) {
    connection_->readLock.emplace(connection_->db);
    if (!connection_->readLock->held()) return false;
  }
  const std::int64_t version = connection_->db.dataVersion();
  if (version_ != version) {
    for (auto& stick : held_)
      for (auto& layer : stick)
        if (layer) layer->fresh = false;
    version_ = version;
  }
  return true;
}

const StickLoad* ZoneTableLoader::held(std::size_t s, int layer) const {
  const std::optional<Held>& g = held_[s][static_cast<std::size_t>(layer)];
  return g ? &g->load : &kNone;
}

const StickLoad& ZoneTableLoader::read(const SchemaOrt& place, int layer, std::size_t s) {
  const StickTabelle& stick = *kSticks[s];
  Connection& v = *connection_;
  std::optional<Held>& slot = held_[s][static_cast<std::size_t>(layer)];
  if (slot && slot->fresh) return slot->load;
  if (!v.actions[s]) v.actions[s] = actionsQuery(v.db, stick);
  if (!v.lines[s]) v.lines[s] = linesQuery(v.db, stick.lines);

  StickLoad loaded;
  // Sorted here by Links rather than by the database, which would copy every row
  // once more; rows with equal Links keep the database's order (their place).
  std::vector<ZoneAction> rows;
  std::vector<std::pair<std::int32_t, std::size_t>> order;
  v.actions[s]->run({place.scheme, layer}, [&](const std::vector<platform::Value>& row) {
    ZoneAction a;
    for (std::size_t d = 0; d < 4; ++d) a.key[d] = position(row[d]);
    a.action = row[4].toText();
    order.emplace_back(a.key[0], rows.size());
    rows.push_back(std::move(a));
  });
  std::sort(order.begin(), order.end());
  loaded.zones.actions.reserve(rows.size());
  for (const auto& [left, index] : order) loaded.zones.actions.push_back(std::move(rows[index]));

  // A run only reads: a scheme without line rows runs on the default lines, which its
  // editor stores when it opens; a file that cannot be written runs as well as any.
  const LineRows lines =
      readLineRows(dialogs_, v.db, *v.lines[s], place.scheme, WithoutRows::Default);
  // The lines of a direction end at the first row that holds no line at all.
  for (std::size_t k = 1; k < 20; ++k) {
    const auto& row = lines[k][static_cast<std::size_t>(layer)];
    if (row == std::array<std::int32_t, 4>{}) break;
    for (std::size_t d = 0; d < 4; ++d)
      if (row[d] != 0) loaded.zones.bounds[d].push_back(row[d]);
  }
  loaded.mask = lines[kMaskRow][0][0];
  slot = Held{std::move(loaded), true};
  return slot->load;
}

}  // namespace tolvani::store
