#pragma once
// The Button entry text of one pad button or d-pad row in one shift layer:
// Art "," Code "," Option "-" Zeit "-" Wiederholzeit, numbers as decimal text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvani::store {

// The empty entry.
inline constexpr const char* LeereTastenAktion = "10,0,0-0-0";

// The five fields of an entry, in text order.
enum TastenFeld : std::size_t { Art, Code, Option, Zeit, Wiederholzeit };
using TastenFelder = std::array<std::string, 5>;

// Splits at the commas: the first two parts are Art and Code, the third, split at the
// hyphens, gives Option, Zeit and Wiederholzeit. Fields a short text lacks are empty,
// and pieces beyond those five are not read.
TastenFelder TastenEintragLesen(std::string_view entry);
std::string TastenEintragSchreiben(const TastenFelder& felder);

// The shift mode as the run window reads it: the digit that is the entry's fifth
// character. The writer puts the one-character Art and Code of a shift entry before
// the Option, so this is where its mode stands; 0 when there is no digit there.
std::int16_t UmschaltModus(std::string_view entry);

}  // namespace tolvani::store
