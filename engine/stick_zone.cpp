// Finding the zone that holds a stick position, and starting its actions when it changed.

#include <charconv>

#include "engine/stick.h"

namespace tolvani::engine {

namespace {

// The strip of one axis that holds p, with its inclusive bounds.
struct Strecke {
  Seite seite;
  std::int32_t linie;  // the strip's inner line; 0 in the centre
  std::int32_t min;
  std::int32_t max;
};

// niedrig: the lines of the lower side ("Links" / "Oben"), innermost first, falling
// outward; hoch: those of the upper side, rising outward. A position on a line
// belongs to the zone inside it; a side without lines never applies.
Strecke streckeSuchen(std::int32_t p, const std::vector<std::int32_t>& niedrig,
                      const std::vector<std::int32_t>& hoch) {
  if (!niedrig.empty() && p < niedrig[0]) {
    // k = 0 meets niedrig[k] > p, and every k that fails hands that test on to k + 1,
    // so the outermost line is reached at the latest.
    for (std::size_t k = 0; k < niedrig.size(); ++k) {
      const bool aussen = k + 1 == niedrig.size();
      if (niedrig[k] > p && (aussen || p >= niedrig[k + 1]))
        return {Seite::Niedrig, niedrig[k], aussen ? 0 : niedrig[k + 1], niedrig[k]};
    }
  }
  if (!hoch.empty() && p > hoch[0]) {
    for (std::size_t k = 0; k < hoch.size(); ++k) {
      const bool aussen = k + 1 == hoch.size();
      if (hoch[k] < p && (aussen || p <= hoch[k + 1]))
        return {Seite::Hoch, hoch[k], hoch[k], aussen ? 65535 : hoch[k + 1]};
    }
  }
  return {Seite::Mitte, 0, niedrig.empty() ? 0 : niedrig[0], hoch.empty() ? 65535 : hoch[0]};
}

// "Links:  27072", "Mitte:  ".
std::string beschriftung(const char* niedrig, const char* hoch, const Strecke& s) {
  const char* name = s.seite == Seite::Niedrig ? niedrig : s.seite == Seite::Hoch ? hoch : "Mitte";
  char puffer[24];
  char* ende = puffer;
  for (const char* c = name; *c != '\0'; ++c) *ende++ = *c;
  *ende++ = ':';
  *ende++ = ' ';
  *ende++ = ' ';
  if (s.seite != Seite::Mitte) ende = std::to_chars(ende, puffer + sizeof puffer, s.linie).ptr;
  return {puffer, ende};
}

}  // namespace

void Stick::lesen(std::int32_t& x, std::int32_t& y) { (sampling_.*z_.lesen)(x, y); }

void Stick::Auswerten(int layer) {
  std::int32_t x = 0;
  std::int32_t y = 0;
  lesen(x, y);
  if (layer >= 0 && layer < 31 && ((state_.*z_.tabelle.aus >> layer) & 1) != 0) return;
  if (x < Zone[1] || x > Zone[0]) BereichAuswerten(x, y);
  if (y < Zone[3] || y > Zone[2]) BereichAuswerten(x, y);
}

void Stick::BereichAuswerten(std::int32_t x, std::int32_t y) {
  const store::StickZones& zonen = state_.*z_.tabelle.zonen;
  const Strecke h = streckeSuchen(x, zonen.grenzen[0], zonen.grenzen[1]);
  const Strecke v = streckeSuchen(y, zonen.grenzen[2], zonen.grenzen[3]);
  SeiteH = h.seite;
  SeiteV = v.seite;
  Zone = {h.max, h.min, v.max, v.min};

  auto& erg = runWindow_.Erg;
  runWindow_.set(erg[z_.ergZoneH].caption, beschriftung("Links", "Rechts", h));
  runWindow_.set(erg[z_.ergZoneV].caption, beschriftung("Oben", "Unten", v));

  if (Zone == ZoneAlt) return;
  ZoneAlt = Zone;

  // Zone keys: the inner line on the Links, Rechts, Oben and Unten side, 0 elsewhere.
  const std::int32_t links = h.seite == Seite::Niedrig ? h.linie : 0;
  const std::int32_t rechts = h.seite == Seite::Hoch ? h.linie : 0;
  const std::int32_t oben = v.seite == Seite::Niedrig ? v.linie : 0;
  const std::int32_t unten = v.seite == Seite::Hoch ? v.linie : 0;

  static const std::string leer;
  const store::ZoneAction* p0 = zonen.find({links, rechts, oben, unten});
  const std::string& a0 = p0 != nullptr ? p0->aktion : leer;
  AktionBeenden(a0);

  const bool waagrecht = h.seite != Seite::Mitte;
  const bool senkrecht = v.seite != Seite::Mitte;
  Diagonal = false;
  // The actions the zone runs, in the read-outs of the two channels.
  auto zeigen = [&](const std::string& aktion1, const std::string& aktion2) {
    runWindow_.set(erg[z_.ergAktion1].caption, aktion1);
    runWindow_.set(erg[z_.ergAktion2].caption, aktion2);
  };

  if (p0 != nullptr) {
    // A zone with an action of its own runs it alone; straight above or below the
    // centre field in channel 2, everywhere else in channel 1.
    zeigen(a0, leer);
    if (senkrecht && !waagrecht)
      Aktion2Starten(a0);
    else
      Aktion1Starten(a0);
    return;
  }
  if (!(waagrecht && senkrecht)) {
    zeigen(leer, leer);
    return;
  }
  // A corner without an action of its own borrows those of the strips it crosses.
  const store::ZoneAction* p1 = zonen.find({links, rechts, 0, 0});
  const store::ZoneAction* p2 = zonen.find({0, 0, oben, unten});
  zeigen(p1 != nullptr ? p1->aktion : leer, p2 != nullptr ? p2->aktion : leer);
  Diagonal = p1 != nullptr;
  if (p1 != nullptr && p2 != nullptr) {
    AktionenStarten(p1->aktion, p2->aktion);
  } else if (p2 != nullptr) {
    Aktion2Starten(p2->aktion);
  } else if (p1 != nullptr) {
    Aktion1Starten(p1->aktion);
    Diagonal = false;
  }
}

}  // namespace tolvani::engine
