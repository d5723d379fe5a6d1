#include "store/scheme_db.h"

#include "platform/files.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/scheme_name.h"
#include "store/stick_table.h"

namespace tolvani::store {

namespace {

using platform::DbError;

// What the user is told could not be done when the database fails.
constexpr const char* kListNotRead = "Die Schemaliste konnte nicht gelesen werden";
constexpr const char* kNotCreated = "Das Schema konnte nicht angelegt werden";
constexpr const char* kNotChanged = "Das Schema konnte nicht geändert werden";
constexpr const char* kNotDeleted = "Das Schema konnte nicht gelöscht werden";

// tblSteuerKreuz refuses a second row of a name; an existing row is the one wanted.
void ensureDPadRow(platform::Database& db, const std::string& name) {
  try {
    db.insert("tblSteuerKreuz", {{"Schemaname", name}});
  } catch (const DbError& e) {
    if (e.kind() != DbError::Kind::Duplicate) throw;
  }
}

// Adds both rows of a new scheme, or neither. The name the scheme is stored under when
// the name is a scheme already; nothing when it was new.
std::optional<std::string> insertNew(platform::Database& db, const std::string& name,
                                     const std::string& path) {
  Transaction tx(db);
  // The table's own refusal of a second row sees letter case in ASCII only.
  if (auto stored = storedSchemeName(db, name)) return stored;
  std::vector<platform::Condition> row{{"Schemaname", name}};
  if (!path.empty()) row.emplace_back("Programmpfad", path);
  db.insert(kKeyboardTable, row);
  ensureDPadRow(db, name);
  tx.commit();
  return std::nullopt;
}

struct DeleteStep {
  const char* table;
  const char* missingMessage;  // nullptr: a missing row is not reported
};

constexpr DeleteStep kDeleteSteps[] = {
    {kKeyboardTable, "Es gibt kein Tastaturschema"},
    {"tblSteuerKreuz", "Es gibt kein Schema"},
    {kLeftStick.lines, nullptr},
    {kRightStick.lines, nullptr},
    {kLeftStick.actions, "Es gibt kein Stickschema (Links)"},
    {kRightStick.actions, "Es gibt kein Stickschema (Rechts)"},
    {"Sensible", nullptr},
    {"SensibleR", nullptr},
};

// Deletes the rows of scheme from every scheme table, all or none. False when it failed.
bool deleteRows(platform::DialogService& dialogs, const SchemaOrt& place) {
  return withDatabase(dialogs, place.file, kNotDeleted, [&](platform::Database& db) {
    Transaction tx(db);
    for (const auto& step : kDeleteSteps) {
      auto rs = db.select(step.table, {{"Schemaname", place.scheme}});
      if (rs.eof() && step.missingMessage != nullptr) dialogs.message(step.missingMessage);
      while (!rs.eof()) rs.remove();
    }
    tx.commit();
  });
}

}  // namespace

bool SchemaListeLesen(platform::DialogService& dialogs, const std::string& file,
                      std::vector<std::string>& names, std::vector<std::string>& paths) {
  names.assign(1, std::string{});
  paths.assign(1, std::string{});
  return withDatabase(dialogs, file, kListNotRead, [&](platform::Database& db) {
    auto rs = db.select(kKeyboardTable);
    std::vector<std::string> readNames;
    std::vector<std::string> readPaths;
    for (; !rs.eof(); rs.moveNext()) {
      readNames.push_back(rs.get("Schemaname").toText());
      readPaths.push_back(rs.get("Programmpfad").toText());
    }
    readNames.emplace_back();
    readPaths.emplace_back();
    names = std::move(readNames);
    paths = std::move(readPaths);
  });
}

bool SchemaSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                     const std::string& path, std::string* storedName) {
  std::optional<std::string> stored;
  if (!withDatabase(dialogs, place.file, kNotCreated,
                    [&](platform::Database& db) { stored = insertNew(db, place.scheme, path); }))
    return false;
  if (storedName != nullptr) *storedName = stored.value_or(place.scheme);
  if (!stored) return true;
  // The name is a scheme: the user may replace its program path; a blank stands for none.
  const std::string& name = *stored;
  const bool change =
      dialogs.askYesNo("Dieses Schema gibt es schon\r\nMöchten Sie das Schema ändern");
  withDatabase(dialogs, place.file, kNotChanged, [&](platform::Database& db) {
    Transaction tx(db);
    if (change) {
      auto rs = db.select(kKeyboardTable, {{"Schemaname", name}});
      if (!rs.eof()) {
        rs.set("Programmpfad", path.empty() ? std::string(" ") : path);
        rs.update();
      }
    }
    ensureDPadRow(db, name);
    tx.commit();
  });
  return false;
}

std::optional<std::string> storedSchemeName(platform::DialogService& dialogs,
                                            const SchemaOrt& place, bool* listRead) {
  std::optional<std::string> name;
  const bool ok = withDatabase(dialogs, place.file, kListNotRead,
                               [&](platform::Database& db) { name = storedSchemeName(db, place.scheme); });
  if (listRead != nullptr) *listRead = ok;
  return name;
}

std::optional<std::string> storedSchemeName(platform::Database& db, const std::string& name) {
  std::vector<std::string> names;
  for (auto rs = db.select(kKeyboardTable); !rs.eof(); rs.moveNext())
    names.push_back(rs.get("Schemaname").toText());
  const auto i = findSchemeName(names.size(), [&](std::size_t k) { return &names[k]; }, name);
  if (!i) return std::nullopt;
  return names[*i];
}

std::string schemeMissing(const std::string& name) {
  return "Das Schema \"" + name + "\" gibt es nicht.";
}

bool schemeStored(platform::DialogService& dialogs, const SchemaOrt& place, std::string_view notDone) {
  bool listRead = true;
  if (storedSchemeName(dialogs, place, &listRead)) return true;
  if (listRead) dialogs.message(schemeMissing(place.scheme) + "\n" + std::string(notDone));
  return false;
}

bool schemeStored(const SchemaOrt& place) {
  try {
    auto db = platform::Database::openExisting(place.file);
    return storedSchemeName(db, place.scheme).has_value();
  } catch (const DbError&) {
    return false;
  }
}

bool SchemaLoeschenFragen(Store& store, const SchemaOrt& place) {
  if (!store.dialogs.askYesNo("Möchten Sie das Schema wirklich löschen?", "Löschvorgang"))
    return false;
  return SchemaLoeschen(store, place);
}

bool SchemaLoeschen(Store& store, const SchemaOrt& place) {
  // Pictures go only with the rows: a scheme that stays keeps its pictures.
  if (!deleteRows(store.dialogs, place)) return false;
  SchemaBilderLoeschen(store, place.scheme);
  return true;
}

void SchemaBilderLoeschen(Store& store, const std::string& scheme) {
  const std::string& folder = store.state.BilderPfad;
  // An empty folder would mean the current directory; an unsafe name could leave the folder.
  if (folder.empty() || !platform::isSafePictureName(scheme)) return;
  for (const int layer : {0, 1, 2})
    for (const StickTabelle* stick : kSticks)
      platform::removeCaseInsensitive(folder, backgroundPicture(scheme, layer, *stick));
}

}  // namespace tolvani::store
