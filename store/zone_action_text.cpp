#include "store/zone_action_text.h"

#include "store/key_mode.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/text_fields.h"

namespace tolvani::store {

namespace {

std::string verbinden(std::initializer_list<std::int32_t> felder) {
  std::string out;
  for (const std::int32_t f : felder) {
    if (!out.empty()) out += ',';
    out += std::to_string(f);
  }
  return out;
}

// A direction or mouse option: exactly one digit from 0 to hoechste, as the editor writes it.
std::optional<std::int32_t> auswahl(const std::string& text, std::int32_t hoechste) {
  const auto wert = text.size() == 1 ? ganzeZahl(text) : std::nullopt;
  if (!wert || *wert < 0 || *wert > hoechste) return std::nullopt;
  return wert;
}

}  // namespace

std::optional<MausBewegung> MausBewegungLesen(std::string_view aktion) {
  const auto f = split(aktion, ',');
  const auto direction = auswahl(feld(f, 1), Unten);
  const auto schritt = ganzeZahl(feld(f, 2));
  const auto intervall = ganzeZahl(feld(f, 3));
  if (!direction || !schritt || !intervall) return std::nullopt;
  return MausBewegung{*direction, *schritt, *intervall};
}

std::string MausBewegungSchreiben(const MausBewegung& m) {
  return verbinden({kMausbewegung, m.direction, m.schritt, m.intervall});
}

std::optional<MausTaste> MausTasteLesen(std::string_view aktion) {
  const auto f = split(aktion, ',');
  const auto option = auswahl(feld(f, 1), kScrollradMinus);
  if (!option) return std::nullopt;
  return MausTaste{*option, istScrollrad(*option) ? ganzeZahl(feld(f, 2)) : std::nullopt};
}

std::string MausTasteSchreiben(const MausTaste& m) {
  if (istScrollrad(m.option)) return verbinden({kMaustaste, m.option, m.rad.value_or(0)});
  return verbinden({kMaustaste, m.option});
}

std::optional<ZonenTaste> ZonenTasteLesen(std::string_view aktion) {
  const auto f = split(aktion, ',');
  const auto modus = ganzeZahl(feld(f, 1));
  const auto taste = ganzeZahl(feld(f, 2));
  if (!modus || !taste) return std::nullopt;
  if (*modus == kReal) return ZonenTaste{*taste, true, 0, false, 0};
  const auto haltezeit = ganzeZahl(feld(f, 3));
  const auto wiederholen = ganzeZahl(feld(f, 4));
  if (!haltezeit || !wiederholen) return std::nullopt;
  if (*wiederholen != 1) return ZonenTaste{*taste, false, *haltezeit, false, 0};
  const auto pause = ganzeZahl(feld(f, 5));
  if (!pause) return std::nullopt;
  return ZonenTaste{*taste, false, *haltezeit, true, *pause};
}

std::string ZonenTasteSchreiben(const ZonenTaste& t) {
  if (t.real) return verbinden({kTastatur, kReal, t.taste, 0, 0});
  return verbinden({kTastatur, kDrueckenLoslassen, t.taste, t.haltezeit, t.wiederholen ? 1 : 0,
                    t.wiederholen ? t.pause : 0});
}

int AbsolutModus(std::string_view aktion) {
  if (aktion.size() < 3) return kImFeldZentrieren;
  const int modus = ziffer(aktion[2]);
  return modus == kImFeldZentrieren || modus == kImFeldBinden ? modus : kEgoshooter;
}

EgoSkalen EgoSkalenLesen(std::string_view aktion) {
  const auto f = split(aktion, ',');
  return {ganzeZahl(feld(f, 2)), ganzeZahl(feld(f, 3))};
}

std::string AbsolutePositionSchreiben(int modus, std::int32_t skalaX, std::int32_t skalaY) {
  if (modus == kEgoshooter) return verbinden({kAbsolutePosition, kEgoshooter, skalaX, skalaY});
  return verbinden({kAbsolutePosition, modus});
}

}  // namespace tolvani::store
