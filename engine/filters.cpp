#include "engine/filters.h"

#include <algorithm>
#include <charconv>

namespace tolvani::engine {

namespace {

void anhaengen(std::string& text, std::int32_t zahl) {
  char puffer[16];
  auto [end, ec] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  text.append(puffer, end);
}

}  // namespace

void Entwackler::Entwackeln(std::int32_t raw, int N, int M, int T, std::string* bericht) {
  // The scroll bar keeps N in 1..30; the ring has no more slots than that.
  N = std::clamp(N, 1, MaxFenster);

  ringPos_ = ringPos_ < N ? static_cast<std::int16_t>(ringPos_ + 1) : std::int16_t{1};
  Slot& jetzt = verlauf_[static_cast<std::size_t>(ringPos_)];
  jetzt = {raw, raw == jetzt.wert ? 1 : 0};

  // Runs of equal flagged values in slot order; a value that comes back after
  // another one opens a new row, and 0 never counts.
  struct Zeile {
    std::int32_t wert = 0;
    std::int32_t anzahl = 0;
  };
  std::array<Zeile, MaxFenster + 1> haeufigkeit{};
  std::size_t r = 0;
  std::int32_t gezaehlt = 0;
  for (std::size_t s = 1; s <= static_cast<std::size_t>(N); ++s) {
    if (verlauf_[s].wiederholt != 1) continue;
    const std::int32_t v = verlauf_[s].wert;
    if (haeufigkeit[r].wert == v && v != 0)
      ++haeufigkeit[r].anzahl;
    else
      haeufigkeit[++r].wert = v;
    ++gezaehlt;
  }

  std::int32_t best = 0;
  std::int32_t modus = 0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(N); ++i)
    if (haeufigkeit[i].anzahl > best && haeufigkeit[i].wert != 0) {
      best = haeufigkeit[i].anzahl;
      modus = haeufigkeit[i].wert;
    }

  if (bericht != nullptr) {
    std::string& text = *bericht;
    text.clear();
    anhaengen(text, gezaehlt);
    text += " --- ";
    anhaengen(text, N - gezaehlt);
    text += "\r\n";
    for (std::size_t i = 1; i <= static_cast<std::size_t>(N); ++i) {
      if (haeufigkeit[i].anzahl == 0) continue;
      anhaengen(text, haeufigkeit[i].wert);
      text += "  ---  ";
      anhaengen(text, haeufigkeit[i].anzahl);
      text += "\r\n";
    }
    text += "\r\n";
    anhaengen(text, best);
    text += " --- ";
    anhaengen(text, modus);
  }

  const std::int64_t lo = std::int64_t{modus} - T;
  const std::int64_t hi = std::int64_t{modus} + T;
  if (raw < lo || raw > hi)
    gefiltert_ = raw;
  else
    gefiltert_ = best > M ? modus : raw;
}

}  // namespace tolvani::engine
