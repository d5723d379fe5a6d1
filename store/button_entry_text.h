#pragma once
// The Button entry text of one pad button or d-pad row in one shift layer:
// Art "," Code "," Option "-" Zeit "-" Wiederholzeit, numbers as decimal text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvani::store {

// The kinds that an entry's Art names, with their captions in the button dialog.
enum EntryKind : int {
  kDigitUp = 0,      // the next digit key, "1,2,3,4..."
  kKey = 1,          // one key, "Taste:"
  kDigitDown = 2,    // the previous digit key, "0,9,8,7..."
  kShiftKey1 = 3,    // "Umschalttaste1"
  kShiftKey2 = 4,    // "Umschalttaste2"
  kMouse = 5,        // a mouse option (store/mouse_options.h), "Maus"
  kUnassigned = 10,  // unassigned, the kind of the empty entry
};

// The shift modes that the Option of a shift kind names.
enum ShiftModes : int {
  kHold,   // "Halten ---> Loslassen": the layer is on while the button is held
  kLatch,  // "Feststellen": a press locks the layer, the next one unlocks it
};

// The empty entry.
inline constexpr const char* LeereTastenAktion = "10,0,0-0-0";

// The five fields of an entry, in text order. Option is the key mode (store/key_mode.h)
// of the digit and key kinds, the shift mode of the shift kinds and the mouse option of kMouse.
enum EntryField : std::size_t { Art, Code, Option, Zeit, Wiederholzeit };
using EntryFields = std::array<std::string, 5>;

// Splits at the commas: the first two parts are Art and Code, the third, split at the
// hyphens, gives Option, Zeit and Wiederholzeit. Fields a short text lacks are empty,
// and pieces beyond those five are not read.
EntryFields readButtonEntry(std::string_view entry);
std::string writeButtonEntry(const EntryFields& fields);

// The kind an Art field names as the run compares it, as text: the field must be the
// kind's number exactly ("03" names none); -1 for any other text.
int readEntryKind(std::string_view kind);

// The shift kind as the run window's scan reads it: the digit that is the entry's first
// character, so kShiftKey1 for "3,0,1-0-0"; -1 when there is no digit there.
int shiftKind(std::string_view entry);
// The shift mode as the run window reads it: the digit that is the entry's fifth
// character. The writer puts the one-character Art and Code of a shift entry before
// the Option, so this is where its mode stands; kHold when there is no digit there.
std::int16_t shiftMode(std::string_view entry);

}  // namespace tolvani::store
