#pragma once
// The name of a key, as the user sees it, from tblKeyCode.

#include <cstdint>
#include <optional>
#include <string>

namespace tolvani::store {

// The Keye of the tblKeyCode row whose Keyc equals key in the database file datei; empty
// when there is no such row; key itself when the table cannot be read. flag is 0 at every
// caller (the name of a key code). Never shows a message.
std::optional<std::string> KeyCodeNachschlagen(const std::string& datei, std::int16_t flag,
                                               const std::string& key);

// The key display of a window that captures a key: "Taste: " code " - " the key's name in datei.
std::string TastenAnzeige(const std::string& datei, const std::string& code);
// The code a key display holds: the text after its first "Taste: " up to the first " - "
// after that (to the end when there is none); empty without "Taste: ".
std::string TastenCode(const std::string& anzeige);

}  // namespace tolvani::store
