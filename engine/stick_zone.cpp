// Finding the zone that holds a stick position, and starting its actions when it changed.

#include <charconv>

#include "engine/stick.h"

namespace tolvani::engine {

namespace {

// The strip of one axis that holds p, with its inclusive bounds.
struct Strip {
  Side side;
  std::int32_t line;  // the strip's inner line; 0 in the centre
  std::int32_t min;
  std::int32_t max;
};

// low: the lines of the lower side ("Links" / "Oben"), innermost first, falling
// outward; high: those of the upper side, rising outward. A position on a line
// belongs to the zone inside it; a side without lines never applies.
Strip findStrip(std::int32_t p, const std::vector<std::int32_t>& low,
                const std::vector<std::int32_t>& high) {
  if (!low.empty() && p < low[0]) {
    // k = 0 meets low[k] > p, and every k that fails hands that test on to k + 1,
    // so the outermost line is reached at the latest.
    for (std::size_t k = 0; k < low.size(); ++k) {
      const bool outer = k + 1 == low.size();
      if (low[k] > p && (outer || p >= low[k + 1]))
        return {Side::Low, low[k], outer ? 0 : low[k + 1], low[k]};
    }
  }
  if (!high.empty() && p > high[0]) {
    for (std::size_t k = 0; k < high.size(); ++k) {
      const bool outer = k + 1 == high.size();
      if (high[k] < p && (outer || p <= high[k + 1]))
        return {Side::High, high[k], high[k], outer ? 65535 : high[k + 1]};
    }
  }
  return {Side::Centre, 0, low.empty() ? 0 : low[0], high.empty() ? 65535 : high[0]};
}

// "Links:  27072", "Mitte:  ".
std::string label(const char* low, const char* high, const Strip& s) {
  const char* name = s.side == Side::Low ? low : s.side == Side::High ? high : "Mitte";
  char buffer[24];
  char* end = buffer;
  for (const char* c = name; *c != '\0'; ++c) *end++ = *c;
  *end++ = ':';
  *end++ = ' ';
  *end++ = ' ';
  if (s.side != Side::Centre) end = std::to_chars(end, buffer + sizeof buffer, s.line).ptr;
  return {buffer, end};
}

}  // namespace

void Stick::read(std::int32_t& x, std::int32_t& y) { (sampling_.*z_.read)(x, y); }

void Stick::evaluate(int layer) {
  std::int32_t x = 0;
  std::int32_t y = 0;
  read(x, y);
  if (layer >= 0 && layer < 31 && ((state_.*z_.table.off >> layer) & 1) != 0) return;
  if (x < Zone[1] || x > Zone[0]) BereichAuswerten(x, y);
  if (y < Zone[3] || y > Zone[2]) BereichAuswerten(x, y);
}

void Stick::BereichAuswerten(std::int32_t x, std::int32_t y) {
  const store::StickZones& zones = state_.*z_.table.zones;
  const Strip h = findStrip(x, zones.bounds[0], zones.bounds[1]);
  const Strip v = findStrip(y, zones.bounds[2], zones.bounds[3]);
  sideH = h.side;
  sideV = v.side;
  Zone = {h.max, h.min, v.max, v.min};

  auto& erg = runWindow_.Erg;
  runWindow_.set(erg[z_.ergZoneH].caption, label("Links", "Rechts", h));
  runWindow_.set(erg[z_.ergZoneV].caption, label("Oben", "Unten", v));

  if (Zone == ZoneAlt) return;
  ZoneAlt = Zone;

  // Zone keys: the inner line on the Links, Rechts, Oben and Unten side, 0 elsewhere.
  const std::int32_t left = h.side == Side::Low ? h.line : 0;
  const std::int32_t right = h.side == Side::High ? h.line : 0;
  const std::int32_t top = v.side == Side::Low ? v.line : 0;
  const std::int32_t bottom = v.side == Side::High ? v.line : 0;

  static const std::string empty;
  const store::ZoneAction* p0 = zones.find({left, right, top, bottom});
  const std::string& a0 = p0 != nullptr ? p0->action : empty;
  AktionBeenden(a0);

  const bool horizontal = h.side != Side::Centre;
  const bool vertical = v.side != Side::Centre;
  Diagonal = false;
  // The actions the zone runs, in the read-outs of the two channels.
  auto show = [&](const std::string& action1, const std::string& action2) {
    runWindow_.set(erg[z_.ergAction1].caption, action1);
    runWindow_.set(erg[z_.ergAction2].caption, action2);
  };

  if (p0 != nullptr) {
    // A zone with an action of its own runs it alone; straight above or below the
    // centre field in channel 2, everywhere else in channel 1.
    show(a0, empty);
    if (vertical && !horizontal)
      Aktion2Starten(a0);
    else
      Aktion1Starten(a0);
    return;
  }
  if (!(horizontal && vertical)) {
    show(empty, empty);
    return;
  }
  // A corner without an action of its own borrows those of the strips it crosses.
  const store::ZoneAction* p1 = zones.find({left, right, 0, 0});
  const store::ZoneAction* p2 = zones.find({0, 0, top, bottom});
  show(p1 != nullptr ? p1->action : empty, p2 != nullptr ? p2->action : empty);
  Diagonal = p1 != nullptr;
  if (p1 != nullptr && p2 != nullptr) {
    AktionenStarten(p1->action, p2->action);
  } else if (p2 != nullptr) {
    Aktion2Starten(p2->action);
  } else if (p1 != nullptr) {
    Aktion1Starten(p1->action);
    Diagonal = false;
  }
}

}  // namespace tolvani::engine
