/*
 * Looks key codes up in tblKeyCode, and builds and parses the "Taste: code - name" text of
 * key-capturing windows. keyDisplay joins a code with its looked-up name, and keyCode takes the
 * code back out of such a text.
 */
#include "store/key_names.h"

#include <string_view>

#include "platform/record_set.h"

namespace tolvani::store {

std::optional<std::string> KeyCodeNachschlagen(const std::string& file, std::int16_t /*flag*/,
                                               const std::string& key) {
  // The lookup never stops its caller, so no message: the code stands in for its name.
  try {
    auto db = platform::Database::openExisting(file);
    auto rs = db.select("tblKeyCode", {{"Keyc", key}});
    if (rs.eof()) return std::nullopt;
    return rs.get("Keye").toText();
  } catch (const platform::DbError&) {
    return key;
  }
}

namespace {

constexpr std::string_view kKey = "Taste: ";
constexpr std::string_view kSeparator = " - ";

}  // namespace

std::string keyDisplay(const std::string& file, const std::string& code) {
  // A code without a row ends the display with the separator alone, because value_or gives an
  // empty name.
  return std::string(kKey) + code + std::string(kSeparator) +
         KeyCodeNachschlagen(file, 0, code).value_or("");
}

std::string keyCode(const std::string& display) {
  const std::size_t start = display.find(kKey);
  if (start == std::string::npos) return {};
  const std::size_t from = start + kKey.size();
  // Without a separator find gives npos, so the count runs past the end and substr takes the rest.
  return display.substr(from, display.find(kSeparator, from) - from);
}

}  // namespace tolvani::store
