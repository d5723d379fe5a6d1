#include "store/key_names.h"

#include <string_view>

#include "platform/record_set.h"

namespace tolvani::store {

std::optional<std::string> KeyCodeNachschlagen(const std::string& datei, std::int16_t /*flag*/,
                                               const std::string& key) {
  // The lookup never stops its caller, so no message: the code stands in for its name.
  try {
    auto db = platform::Database::openExisting(datei);
    auto rs = db.select("tblKeyCode", {{"Keyc", key}});
    if (rs.eof()) return std::nullopt;
    return rs.get("Keye").toText();
  } catch (const platform::DbError&) {
    return key;
  }
}

namespace {

constexpr std::string_view kTaste = "Taste: ";
constexpr std::string_view kTrenner = " - ";

}  // namespace

std::string TastenAnzeige(const std::string& datei, const std::string& code) {
  return std::string(kTaste) + code + std::string(kTrenner) +
         KeyCodeNachschlagen(datei, 0, code).value_or("");
}

std::string TastenCode(const std::string& anzeige) {
  const std::size_t start = anzeige.find(kTaste);
  if (start == std::string::npos) return {};
  const std::size_t von = start + kTaste.size();
  return anzeige.substr(von, anzeige.find(kTrenner, von) - von);
}

}  // namespace tolvani::store
