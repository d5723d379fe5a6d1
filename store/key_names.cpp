#include "store/key_names.h"

#include "platform/record_set.h"

namespace tolvani::store {

std::optional<std::string> KeyCodeNachschlagen(Store& store, std::int16_t /*flag*/,
                                               const std::string& key) {
  // The lookup never stops its caller, so no message: the code stands in for its name.
  try {
    auto db = platform::Database::openExisting(store.state.DatenbankPfad);
    auto rs = db.select("tblKeyCode", {{"Keyc", key}});
    if (rs.eof()) return std::nullopt;
    return rs.get("Keye").toText();
  } catch (const platform::DbError&) {
    return key;
  }
}

}  // namespace tolvani::store
