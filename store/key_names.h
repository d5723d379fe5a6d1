#pragma once
// The name of a key, as the user sees it, from tblKeyCode.

#include <cstdint>
#include <optional>
#include <string>

namespace tolvani::store {

// The Keye of the tblKeyCode row whose Keyc equals key in the database file; empty
// when there is no such row; key itself when the table cannot be read. flag is 0 at every
// caller (the name of a key code). Never shows a message.
std::optional<std::string> KeyCodeNachschlagen(const std::string& file, std::int16_t flag,
                                               const std::string& key);

// The key display of a window that captures a key: "Taste: " code " - " the key's name in file.
std::string keyDisplay(const std::string& file, const std::string& code);
// The code a key display holds: the text after its first "Taste: " up to the first " - "
// after that (to the end when there is none); empty without "Taste: ".
std::string keyCode(const std::string& display);

}  // namespace tolvani::store
