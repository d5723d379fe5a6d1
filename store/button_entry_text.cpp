#include "store/button_entry_text.h"

#include "store/text_fields.h"

namespace tolvani::store {

TastenFelder TastenEintragLesen(std::string_view entry) {
  TastenFelder felder;
  const auto teile = split(entry, ',');
  felder[Art] = teile[0];
  felder[Code] = feld(teile, 1);
  if (teile.size() > 2) {
    const auto rest = split(teile[2], '-');
    for (std::size_t i = 0; i < rest.size() && i < 3; ++i) felder[Option + i] = rest[i];
  }
  return felder;
}

std::string TastenEintragSchreiben(const TastenFelder& f) {
  return f[Art] + "," + f[Code] + "," + f[Option] + "-" + f[Zeit] + "-" + f[Wiederholzeit];
}

int TastenArtLesen(std::string_view art) { return exactNumber(art); }

int UmschaltArt(std::string_view entry) { return entry.empty() ? -1 : ziffer(entry.front()); }

std::int16_t UmschaltModus(std::string_view entry) {
  if (entry.size() < 5 || ziffer(entry[4]) < 0) return kHalten;
  return static_cast<std::int16_t>(ziffer(entry[4]));
}

}  // namespace tolvani::store
