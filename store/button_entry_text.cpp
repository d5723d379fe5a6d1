/*
 * Converts a button entry between stored text and five fields, and reads the kind, shift kind and
 * shift mode as the run window does.
 */
#include "store/button_entry_text.h"

#include "store/text_fields.h"

namespace tolvani::store {

EntryFields readButtonEntry(std::string_view entry) {
  EntryFields fields;
  const auto parts = split(entry, ',');
  fields[Art] = parts[0];
  fields[Code] = field(parts, 1);
  if (parts.size() > 2) {
    const auto rest = split(parts[2], '-');
    for (std::size_t i = 0; i < rest.size() && i < 3; ++i) fields[Option + i] = rest[i];
  }
  return fields;
}

std::string writeButtonEntry(const EntryFields& f) {
  // All five fields are written with their separators, so "3,0" read and written again becomes
  // "3,0,--".
  return f[Art] + "," + f[Code] + "," + f[Option] + "-" + f[Zeit] + "-" + f[Wiederholzeit];
}

int readEntryKind(std::string_view kind) { return exactNumber(kind); }

int shiftKind(std::string_view entry) { return entry.empty() ? -1 : digit(entry.front()); }

std::int16_t shiftMode(std::string_view entry) {
  // For "3,0,1-0-0" the fifth character is '1', which gives kLatch.
  if (entry.size() < 5 || digit(entry[4]) < 0) return kHold;
  return static_cast<std::int16_t>(digit(entry[4]));
}

}  // namespace tolvani::store
