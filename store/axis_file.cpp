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

constexpr std::array<const char*, 6> kAxisFields = {"dwXPos", "dwYPos", "dwZPos",
                                                    "dwRPos", "dwUPos", "dwVPos"};

fs::path filePath(const Store& store) { return store.programFolder / "Gamepad.xml"; }

// The eight fields of a record, in their order, with their declared lengths.
std::vector<platform::XmlField> fields() {
  std::vector<platform::XmlField> out{{"Schema", 100}};
  for (const char* name : kAxisFields) out.push_back({name, 100});
  out.push_back({"Schubregler", 1000});
  return out;
}

// Positions of the fields in a table read from the file.
struct Columns {
  std::size_t scheme = 0;
  std::array<std::size_t, 6> axes{};
  std::size_t throttle = 0;
};

// Adds fields that the file does not declare (without values), so that every
// operation finds all eight; the file's own fields and their order stay.
Columns ensureColumns(XmlTable& table) {
  auto index = [&](const platform::XmlField& f) {
    int i = table.fieldIndex(f.name);
    if (i < 0) {
      table.fields.push_back(f);
      for (auto& row : table.rows) row.emplace_back();
      i = static_cast<int>(table.fields.size()) - 1;
    }
    return static_cast<std::size_t>(i);
  };
  const auto all = fields();
  Columns s;
  s.scheme = index(all[0]);
  for (std::size_t a = 0; a < 6; ++a) s.axes[a] = index(all[a + 1]);
  s.throttle = index(all[7]);
  return s;
}

// The record of name's scheme, by the rule the scheme database follows; a record keeps the
// spelling it was written with.
std::optional<std::size_t> find(const XmlTable& table, const Columns& s, const std::string& name) {
  return findSchemeName(
      table.rows.size(),
      [&](std::size_t r) {
        const platform::XmlValue& scheme = table.rows[r][s.scheme];
        return scheme ? &*scheme : nullptr;
      },
      name);
}

void setDefault(ProgramState& state) {
  for (std::size_t a = 0; a < 6; ++a) state.Zuordnung[a] = AchsenName[a];
}

// Appends a record with these axis names.
template <typename Names>
void append(XmlTable& table, const Columns& s, const std::string& name, const Names& axes,
            platform::XmlValue throttle) {
  std::vector<platform::XmlValue> row(table.fields.size());
  row[s.scheme] = name;
  for (std::size_t a = 0; a < 6; ++a) row[s.axes[a]] = std::string(axes[a]);
  row[s.throttle] = std::move(throttle);
  table.rows.push_back(std::move(row));
}

void appendDefault(XmlTable& table, const Columns& s, const std::string& name,
                   platform::XmlValue throttle) {
  append(table, s, name, AchsenName, std::move(throttle));
}

// Reads the file. A file that cannot be read is left alone for good: the user
// is told once per run, and the caller works on without it.
std::optional<XmlTable> read(Store& store) {
  try {
    return platform::readXmlTable(filePath(store));
  } catch (const platform::XmlTableError& e) {
    if (!store.state.gamepadXmlUnreadableTold) {
      store.state.gamepadXmlUnreadableTold = true;
      store.dialogs.show(std::string("Die Achsenzuordnung kann nicht gelesen werden.\r\n") +
                             platform::faultText(e.fault(), e.what()) +
                             "\r\nDie Datei bleibt unverändert; bis zum Programmende gelten "
                             "die Standardwerte.",
                         "", platform::Buttons::Ok, platform::Icon::Warning);
    }
    return std::nullopt;
  }
}

void save(Store& store, const XmlTable& table) {
  try {
    platform::writeXmlTable(filePath(store), table);
  } catch (const platform::XmlTableError& e) {
    store.dialogs.show(std::string("Die Achsenzuordnung konnte nicht gespeichert werden.\r\n") +
                           platform::faultText(e.fault(), e.what()),
                       "", platform::Buttons::Ok, platform::Icon::Critical);
  }
}

bool fileExists(const Store& store) {
  std::error_code ec;
  return fs::exists(filePath(store), ec);
}

// What a save writes for a scheme that has no record yet.
enum class NewRecord { DefaultNames, Zuordnung };

// ownAxes: the axes in memory are the scheme's. Without, an existing record keeps its stored
// axes, and a new record leaves memory to the scheme whose axes it holds.
void writeAssignment(Store& store, const std::string& scheme, const std::string& throttleText,
                     NewRecord newRecord, bool ownAxes = true) {
  if (!fileExists(store)) return;
  std::optional<XmlTable> table = read(store);
  if (!table) return;
  const Columns s = ensureColumns(*table);
  if (const auto r = find(*table, s, scheme)) {
    auto& row = table->rows[*r];
    if (ownAxes)
      for (std::size_t a = 0; a < 6; ++a) row[s.axes[a]] = store.state.Zuordnung[a];
    if (!throttleText.empty()) row[s.throttle] = throttleText;
  } else if (newRecord == NewRecord::Zuordnung) {
    append(*table, s, scheme, store.state.Zuordnung, throttleText);
  } else {
    appendDefault(*table, s, scheme, throttleText);
    if (ownAxes) setDefault(store.state);
  }
  save(store, *table);
}

}  // namespace

void ZuordnungLaden(Store& store, const std::string& scheme) {
  ProgramState& state = store.state;
  state.Zuordnung = {};
  if (!fileExists(store)) {
    ZuordnungAnlegen(store, scheme);
    state.SchubreglerText.clear();
    return;
  }
  std::optional<XmlTable> table = read(store);
  if (!table) {
    setDefault(state);
    state.SchubreglerText.clear();
    return;
  }
  const Columns s = ensureColumns(*table);
  if (const auto r = find(*table, s, scheme)) {
    const auto& row = table->rows[*r];
    for (std::size_t a = 0; a < 6; ++a) state.Zuordnung[a] = row[s.axes[a]].value_or("");
    state.SchubreglerText = row[s.throttle].value_or("");
    return;
  }
  appendDefault(*table, s, scheme, std::string());
  setDefault(state);
  save(store, *table);
  state.SchubreglerText.clear();
}

void ZuordnungAnlegen(Store& store, const std::string& scheme) {
  XmlTable table;
  table.fields = fields();
  const Columns s = ensureColumns(table);
  appendDefault(table, s, scheme, std::nullopt);
  setDefault(store.state);
  save(store, table);
}

void ZuordnungSpeichern(Store& store, const std::string& scheme, const std::string& throttleText) {
  writeAssignment(store, scheme, throttleText, NewRecord::DefaultNames);
}

void saveThrottle(Store& store, const std::string& scheme, const std::string& throttleText) {
  writeAssignment(store, scheme, throttleText, NewRecord::DefaultNames, false);
}

void ZuordnungLoeschen(Store& store, const std::string& scheme) {
  if (!fileExists(store)) return;
  std::optional<XmlTable> table = read(store);
  if (!table) return;
  const Columns s = ensureColumns(*table);
  const auto r = find(*table, s, scheme);
  if (!r) return;
  table->rows.erase(table->rows.begin() + static_cast<std::ptrdiff_t>(*r));
  save(store, *table);
}

void AchsenZuordnen(Store& store, const std::string& scheme,
                    const std::array<std::pair<std::string, std::string>, 6>& choice) {
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& [side, direction] = choice[i];
    std::string axis;
    if (side == "Links" || side == "Rechts") {
      axis = side == "Links" ? "l" : "r";
      if (direction == "Oben/Unten") axis += "y";
      else if (direction == "Links/Rechts") axis += "x";
    } else if (side == "Z-Achse") {
      axis = "Z1";
    } else if (side == "Schubregler") {
      axis = "Z2";
    }
    store.state.Zuordnung[i] = axis;
  }
  // The user's choice is what a scheme without a record gets, not the default names.
  writeAssignment(store, scheme, {}, NewRecord::Zuordnung);
}

}  // namespace tolvani::store
