#pragma once
// The Zone action text of one zone in one shift layer: the kind digit first, then
// the kind's fields, joined by "," with numbers as decimal text. Readers take the
// kind from the first character; a field that is no whole number makes its kind's
// reading fail, and the action then does nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/text_fields.h"

namespace tolvani::store {

// The kinds, by the digit that stands first in the text; the zone editor's kind options
// carry the same numbers.
enum ZonenAktionsArt : int {
  kMausbewegung,
  kMaustaste,
  kTastatur,
  kLeerfeld,
  kSperrfeld,
  kAbsolutePosition,
};

// The kind: the digit that is the text's first character; -1 for the empty text and any
// other first character, which names no kind.
inline int ZonenArt(std::string_view aktion) {
  return aktion.empty() ? -1 : ziffer(aktion.front());
}
// The text of a kind without fields: "3" the cleared zone, "4" the blocked one.
inline std::string ZonenArtText(int art) { return std::to_string(art); }
// Whether a stored action is no action at all: the empty field ("3") or no text.
inline bool LeeresFeld(std::string_view aktion) {
  return aktion.empty() || (aktion.size() == 1 && ZonenArt(aktion) == kLeerfeld);
}

// Kind 0: direction 0..3 (Links, Rechts, Oben, Unten), step, interval in ms.
struct MausBewegung {
  std::int32_t direction = 0;
  std::int32_t schritt = 0;
  std::int32_t intervall = 0;
};
std::optional<MausBewegung> MausBewegungLesen(std::string_view aktion);
std::string MausBewegungSchreiben(const MausBewegung& m);

// Kind 1: mouse option 0..4 (store/mouse_options.h); the wheel amount of a wheel option
// (empty when missing).
struct MausTaste {
  std::int32_t option = 0;
  std::optional<std::int32_t> rad{};
};
std::optional<MausTaste> MausTasteLesen(std::string_view aktion);
std::string MausTasteSchreiben(const MausTaste& m);

// Kind 2: the key mode (store/key_mode.h) kReal holds the key while the stick stays, and
// any other mode presses it for the hold time and, with repetition, again after the pause.
struct ZonenTaste {
  std::int32_t taste = 0;
  bool real = true;
  std::int32_t haltezeit = 0;
  bool wiederholen = false;
  std::int32_t pause = 0;
};
std::optional<ZonenTaste> ZonenTasteLesen(std::string_view aktion);
std::string ZonenTasteSchreiben(const ZonenTaste& t);

// Kind 5's modes.
enum AbsolutModi : int { kImFeldZentrieren, kImFeldBinden, kEgoshooter };
// Kind 5: the mode is the text's third character, the digit after "5,": "0" centres on
// the zone, "1" follows the stick, anything else is the Egoshooter; a text without it
// centres.
int AbsolutModus(std::string_view aktion);
// The Egoshooter's horizontal and vertical scale (fields 2 and 3), each empty unless a whole number.
struct EgoSkalen {
  std::optional<std::int32_t> x;
  std::optional<std::int32_t> y;
};
EgoSkalen EgoSkalenLesen(std::string_view aktion);
// The centring and the following mode alone; the Egoshooter with both scales.
std::string AbsolutePositionSchreiben(int modus, std::int32_t skalaX = 0, std::int32_t skalaY = 0);

}  // namespace tolvani::store
