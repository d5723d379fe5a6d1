#pragma once
// The name of a key, as the user sees it, from tblKeyCode.

#include <cstdint>
#include <optional>
#include <string>

#include "store/store.h"

namespace tolvani::store {

// The Keye of the tblKeyCode row whose Keyc equals key; empty when there is no
// such row; key itself when the table cannot be read. flag is 0 at every caller
// (the name of a key code). Never shows a message.
std::optional<std::string> KeyCodeNachschlagen(Store& store, std::int16_t flag,
                                               const std::string& key);

}  // namespace tolvani::store
