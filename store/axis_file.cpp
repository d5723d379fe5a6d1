#include "store/axis_file.h"

#include <filesystem>
#include <optional>

#include "platform/file_fault.h"
#include "platform/gamepad_xml.h"
#include "store/logical_axes.h"
#include "store/scheme_name.h"

namespace tolvani::store {

namespace fs = std::filesystem;
using platform::XmlTable;

namespace {

constexpr std::array<const char*, 6> kAchsenFelder = {"dwXPos", "dwYPos", "dwZPos",
                                                      "dwRPos", "dwUPos", "dwVPos"};

fs::path dateiPfad(const Store& store) { return store.programFolder / "Gamepad.xml"; }

// The eight fields of a record, in their order, with their declared lengths.
std::vector<platform::XmlField> felder() {
  std::vector<platform::XmlField> out{{"Schema", 100}};
  for (const char* name : kAchsenFelder) out.push_back({name, 100});
  out.push_back({"Schubregler", 1000});
  return out;
}

// Positions of the fields in a table read from the file.
struct Spalten {
  std::size_t schema = 0;
  std::array<std::size_t, 6> achsen{};
  std::size_t schubregler = 0;
};

// Adds fields that the file does not declare (without values), so that every
// operation finds all eight; the file's own fields and their order stay.
Spalten spaltenSichern(XmlTable& table) {
  auto index = [&](const platform::XmlField& f) {
    int i = table.fieldIndex(f.name);
    if (i < 0) {
      table.fields.push_back(f);
      for (auto& row : table.rows) row.emplace_back();
      i = static_cast<int>(table.fields.size()) - 1;
    }
    return static_cast<std::size_t>(i);
  };
  const auto alle = felder();
  Spalten s;
  s.schema = index(alle[0]);
  for (std::size_t a = 0; a < 6; ++a) s.achsen[a] = index(alle[a + 1]);
  s.schubregler = index(alle[7]);
  return s;
}

// The record of name's scheme, by the rule the scheme database follows; a record keeps the
// spelling it was written with.
std::optional<std::size_t> suchen(const XmlTable& table, const Spalten& s, const std::string& name) {
  return findSchemeName(
      table.rows.size(),
      [&](std::size_t r) {
        const platform::XmlValue& schema = table.rows[r][s.schema];
        return schema ? &*schema : nullptr;
      },
      name);
}

void standardSetzen(ProgramState& state) {
  for (std::size_t a = 0; a < 6; ++a) state.Zuordnung[a] = AchsenName[a];
}

// Appends a record with these axis names.
template <typename Namen>
void anhaengen(XmlTable& table, const Spalten& s, const std::string& name, const Namen& achsen,
               platform::XmlValue schubregler) {
  std::vector<platform::XmlValue> row(table.fields.size());
  row[s.schema] = name;
  for (std::size_t a = 0; a < 6; ++a) row[s.achsen[a]] = std::string(achsen[a]);
  row[s.schubregler] = std::move(schubregler);
  table.rows.push_back(std::move(row));
}

void standardAnhaengen(XmlTable& table, const Spalten& s, const std::string& name,
                       platform::XmlValue schubregler) {
  anhaengen(table, s, name, AchsenName, std::move(schubregler));
}

// Reads the file. A file that cannot be read is left alone for good: the user
// is told once per run, and the caller works on without it.
std::optional<XmlTable> lesen(Store& store) {
  try {
    return platform::readXmlTable(dateiPfad(store));
  } catch (const platform::XmlTableError& e) {
    if (!store.state.GamepadXmlUnlesbarGemeldet) {
      store.state.GamepadXmlUnlesbarGemeldet = true;
      store.dialogs.show(std::string("Die Achsenzuordnung kann nicht gelesen werden.\r\n") +
                             platform::faultText(e.fault(), e.what()) +
                             "\r\nDie Datei bleibt unverändert; bis zum Programmende gelten "
                             "die Standardwerte.",
                         "", platform::Buttons::Ok, platform::Icon::Warning);
    }
    return std::nullopt;
  }
}

void speichern(Store& store, const XmlTable& table) {
  try {
    platform::writeXmlTable(dateiPfad(store), table);
  } catch (const platform::XmlTableError& e) {
    store.dialogs.show(std::string("Die Achsenzuordnung konnte nicht gespeichert werden.\r\n") +
                           platform::faultText(e.fault(), e.what()),
                       "", platform::Buttons::Ok, platform::Icon::Critical);
  }
}

bool dateiDa(const Store& store) {
  std::error_code ec;
  return fs::exists(dateiPfad(store), ec);
}

// What a save writes for a scheme that has no record yet.
enum class NeuerEintrag { Standardnamen, Zuordnung };

// ownAxes: the axes in memory are the scheme's. Without, an existing record keeps its stored
// axes, and a new record leaves memory to the scheme whose axes it holds.
void zuordnungSchreiben(Store& store, const std::string& schema, const std::string& schubreglerText,
                        NeuerEintrag neu, bool ownAxes = true) {
  if (!dateiDa(store)) return;
  std::optional<XmlTable> table = lesen(store);
  if (!table) return;
  const Spalten s = spaltenSichern(*table);
  if (const auto r = suchen(*table, s, schema)) {
    auto& row = table->rows[*r];
    if (ownAxes)
      for (std::size_t a = 0; a < 6; ++a) row[s.achsen[a]] = store.state.Zuordnung[a];
    if (!schubreglerText.empty()) row[s.schubregler] = schubreglerText;
  } else if (neu == NeuerEintrag::Zuordnung) {
    anhaengen(*table, s, schema, store.state.Zuordnung, schubreglerText);
  } else {
    standardAnhaengen(*table, s, schema, schubreglerText);
    if (ownAxes) standardSetzen(store.state);
  }
  speichern(store, *table);
}

}  // namespace

void ZuordnungLaden(Store& store, const std::string& schema) {
  ProgramState& state = store.state;
  state.Zuordnung = {};
  if (!dateiDa(store)) {
    ZuordnungAnlegen(store, schema);
    state.SchubreglerText.clear();
    return;
  }
  std::optional<XmlTable> table = lesen(store);
  if (!table) {
    standardSetzen(state);
    state.SchubreglerText.clear();
    return;
  }
  const Spalten s = spaltenSichern(*table);
  if (const auto r = suchen(*table, s, schema)) {
    const auto& row = table->rows[*r];
    for (std::size_t a = 0; a < 6; ++a) state.Zuordnung[a] = row[s.achsen[a]].value_or("");
    state.SchubreglerText = row[s.schubregler].value_or("");
    return;
  }
  standardAnhaengen(*table, s, schema, std::string());
  standardSetzen(state);
  speichern(store, *table);
  state.SchubreglerText.clear();
}

void ZuordnungAnlegen(Store& store, const std::string& schema) {
  XmlTable table;
  table.fields = felder();
  const Spalten s = spaltenSichern(table);
  standardAnhaengen(table, s, schema, std::nullopt);
  standardSetzen(store.state);
  speichern(store, table);
}

void ZuordnungSpeichern(Store& store, const std::string& schema, const std::string& schubreglerText) {
  zuordnungSchreiben(store, schema, schubreglerText, NeuerEintrag::Standardnamen);
}

void saveThrottle(Store& store, const std::string& schema, const std::string& schubreglerText) {
  zuordnungSchreiben(store, schema, schubreglerText, NeuerEintrag::Standardnamen, false);
}

void ZuordnungLoeschen(Store& store, const std::string& schema) {
  if (!dateiDa(store)) return;
  std::optional<XmlTable> table = lesen(store);
  if (!table) return;
  const Spalten s = spaltenSichern(*table);
  const auto r = suchen(*table, s, schema);
  if (!r) return;
  table->rows.erase(table->rows.begin() + static_cast<std::ptrdiff_t>(*r));
  speichern(store, *table);
}

void AchsenZuordnen(Store& store, const std::string& schema,
                    const std::array<std::pair<std::string, std::string>, 6>& auswahl) {
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& [seite, richtung] = auswahl[i];
    std::string achse;
    if (seite == "Links" || seite == "Rechts") {
      achse = seite == "Links" ? "l" : "r";
      if (richtung == "Oben/Unten") achse += "y";
      else if (richtung == "Links/Rechts") achse += "x";
    } else if (seite == "Z-Achse") {
      achse = "Z1";
    } else if (seite == "Schubregler") {
      achse = "Z2";
    }
    store.state.Zuordnung[i] = achse;
  }
  // The user's choice is what a scheme without a record gets, not the default names.
  zuordnungSchreiben(store, schema, {}, NeuerEintrag::Zuordnung);
}

}  // namespace tolvani::store
