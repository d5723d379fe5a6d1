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
constexpr const char* kListeNichtGelesen = "Die Schemaliste konnte nicht gelesen werden";
constexpr const char* kNichtAngelegt = "Das Schema konnte nicht angelegt werden";
constexpr const char* kNichtGeaendert = "Das Schema konnte nicht geändert werden";
constexpr const char* kNichtGeloescht = "Das Schema konnte nicht gelöscht werden";

// tblSteuerKreuz refuses a second row of a name; an existing row is the one wanted.
void kreuzZeileSicherstellen(platform::Database& db, const std::string& name) {
  try {
    db.insert("tblSteuerKreuz", {{"Schemaname", name}});
  } catch (const DbError& e) {
    if (e.kind() != DbError::Kind::Duplicate) throw;
  }
}

// Adds both rows of a new scheme, or neither. The name the scheme is stored under when
// the name is a scheme already; nothing when it was new.
std::optional<std::string> neuAnlegen(platform::Database& db, const std::string& name,
                                      const std::string& path) {
  Transaction tx(db);
  // The table's own refusal of a second row sees letter case in ASCII only.
  if (auto stored = storedSchemeName(db, name)) return stored;
  std::vector<platform::Condition> row{{"Schemaname", name}};
  if (!path.empty()) row.emplace_back("Programmpfad", path);
  db.insert(kTastaturTabelle, row);
  kreuzZeileSicherstellen(db, name);
  tx.commit();
  return std::nullopt;
}

struct LoeschSchritt {
  const char* table;
  const char* missingMessage;  // nullptr: a missing row is not reported
};

constexpr LoeschSchritt kLoeschSchritte[] = {
    {kTastaturTabelle, "Es gibt kein Tastaturschema"},
    {"tblSteuerKreuz", "Es gibt kein Schema"},
    {kLinkerStick.linien, nullptr},
    {kRechterStick.linien, nullptr},
    {kLinkerStick.aktionen, "Es gibt kein Stickschema (Links)"},
    {kRechterStick.aktionen, "Es gibt kein Stickschema (Rechts)"},
    {"Sensible", nullptr},
    {"SensibleR", nullptr},
};

// Deletes the rows of scheme from every scheme table, all or none. False when it failed.
bool zeilenLoeschen(platform::DialogService& dialogs, const SchemaOrt& ort) {
  return DatenbankArbeit(dialogs, ort.datei, kNichtGeloescht, [&](platform::Database& db) {
    Transaction tx(db);
    for (const auto& step : kLoeschSchritte) {
      auto rs = db.select(step.table, {{"Schemaname", ort.schema}});
      if (rs.eof() && step.missingMessage != nullptr) dialogs.message(step.missingMessage);
      while (!rs.eof()) rs.remove();
    }
    tx.commit();
  });
}

}  // namespace

bool SchemaListeLesen(platform::DialogService& dialogs, const std::string& datei,
                      std::vector<std::string>& names, std::vector<std::string>& paths) {
  names.assign(1, std::string{});
  paths.assign(1, std::string{});
  return DatenbankArbeit(dialogs, datei, kListeNichtGelesen, [&](platform::Database& db) {
    auto rs = db.select(kTastaturTabelle);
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

bool SchemaSpeichern(platform::DialogService& dialogs, const SchemaOrt& ort,
                     const std::string& path, std::string* storedName) {
  std::optional<std::string> stored;
  if (!DatenbankArbeit(dialogs, ort.datei, kNichtAngelegt,
                       [&](platform::Database& db) { stored = neuAnlegen(db, ort.schema, path); }))
    return false;
  if (storedName != nullptr) *storedName = stored.value_or(ort.schema);
  if (!stored) return true;
  // The name is a scheme: the user may replace its program path; a blank stands for none.
  const std::string& name = *stored;
  const bool aendern =
      dialogs.askYesNo("Dieses Schema gibt es schon\r\nMöchten Sie das Schema ändern");
  DatenbankArbeit(dialogs, ort.datei, kNichtGeaendert, [&](platform::Database& db) {
    Transaction tx(db);
    if (aendern) {
      auto rs = db.select(kTastaturTabelle, {{"Schemaname", name}});
      if (!rs.eof()) {
        rs.set("Programmpfad", path.empty() ? std::string(" ") : path);
        rs.update();
      }
    }
    kreuzZeileSicherstellen(db, name);
    tx.commit();
  });
  return false;
}

std::optional<std::string> storedSchemeName(platform::DialogService& dialogs, const SchemaOrt& ort,
                                            bool* listRead) {
  std::optional<std::string> name;
  const bool ok = DatenbankArbeit(dialogs, ort.datei, kListeNichtGelesen,
                                  [&](platform::Database& db) { name = storedSchemeName(db, ort.schema); });
  if (listRead != nullptr) *listRead = ok;
  return name;
}

std::optional<std::string> storedSchemeName(platform::Database& db, const std::string& name) {
  std::vector<std::string> names;
  for (auto rs = db.select(kTastaturTabelle); !rs.eof(); rs.moveNext())
    names.push_back(rs.get("Schemaname").toText());
  const auto i = findSchemeName(names.size(), [&](std::size_t k) { return &names[k]; }, name);
  if (!i) return std::nullopt;
  return names[*i];
}

std::string SchemaFehlt(const std::string& name) {
  return "Das Schema \"" + name + "\" gibt es nicht.";
}

bool schemeStored(platform::DialogService& dialogs, const SchemaOrt& ort, std::string_view notDone) {
  bool listRead = true;
  if (storedSchemeName(dialogs, ort, &listRead)) return true;
  if (listRead) dialogs.message(SchemaFehlt(ort.schema) + "\n" + std::string(notDone));
  return false;
}

bool schemeStored(const SchemaOrt& ort) {
  try {
    auto db = platform::Database::openExisting(ort.datei);
    return storedSchemeName(db, ort.schema).has_value();
  } catch (const DbError&) {
    return false;
  }
}

bool SchemaLoeschenFragen(Store& store, const SchemaOrt& ort) {
  if (!store.dialogs.askYesNo("Möchten Sie das Schema wirklich löschen?", "Löschvorgang"))
    return false;
  return SchemaLoeschen(store, ort);
}

bool SchemaLoeschen(Store& store, const SchemaOrt& ort) {
  // Pictures go only with the rows: a scheme that stays keeps its pictures.
  if (!zeilenLoeschen(store.dialogs, ort)) return false;
  SchemaBilderLoeschen(store, ort.schema);
  return true;
}

void SchemaBilderLoeschen(Store& store, const std::string& scheme) {
  const std::string& folder = store.state.BilderPfad;
  // An empty folder would mean the current directory; an unsafe name could leave the folder.
  if (folder.empty() || !platform::isSafePictureName(scheme)) return;
  for (const int layer : {0, 1, 2})
    for (const StickTabelle* stick : kSticks)
      platform::removeCaseInsensitive(folder, HintergrundBild(scheme, layer, *stick));
}

}  // namespace tolvani::store
