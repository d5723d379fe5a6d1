#include "store/throttle_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "store/text_fields.h"

namespace tolvani::store {

namespace {

// Splits text at every sep; n separators give n + 1 pieces.
std::vector<std::string_view> teilen(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(sep, start)) != std::string_view::npos; start = pos + 1)
    out.push_back(text.substr(start, pos - start));
  out.push_back(text.substr(start));
  return out;
}

// One part: C "-" F "-" k "-" m "(" P1 "," P2 "," P3 ")". Nothing when it breaks the grammar
// or names no field of 1..N.
std::optional<SchubFeld> teilLesen(std::string_view teil, int N) {
  const auto stuecke = teilen(teil, '-');
  if (stuecke.size() != 4) return std::nullopt;
  const std::optional<std::int32_t> F = ganzeZahl(stuecke[1]);
  if (!F || *F < 1 || *F > N) return std::nullopt;

  const std::string_view rest = stuecke[3];
  const auto klammer = teilen(rest, '(');
  if (klammer.size() != 2 || klammer[0].find_first_of(",)") != std::string_view::npos ||
      klammer[1].empty() || klammer[1].back() != ')')
    return std::nullopt;
  const std::string_view innen = klammer[1].substr(0, klammer[1].size() - 1);
  if (innen.find(')') != std::string_view::npos) return std::nullopt;
  const auto werte = teilen(innen, ',');
  if (werte.size() != 3) return std::nullopt;

  SchubFeld feld;
  feld.C = ganzeZahl(stuecke[0]).value_or(0);
  feld.F = *F;
  feld.k = stuecke[2];
  feld.m = klammer[0];
  feld.P1 = werte[0];
  feld.P2 = werte[1];
  feld.P3 = werte[2];
  return feld;
}

}  // namespace

std::optional<SchubreglerKonfig> SchubreglerLesen(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto teile = teilen(text, '/');
  SchubreglerKonfig konfig;
  konfig.N = std::max(0, ganzeZahl(teile[0]).value_or(0));
  for (std::size_t i = 1; i < teile.size(); ++i)
    if (auto feld = teilLesen(teile[i], konfig.N)) konfig.felder.push_back(std::move(*feld));
  return konfig;
}

std::string SchubreglerSchreiben(const SchubreglerKonfig& konfig) {
  std::string out = std::to_string(konfig.N);
  for (const SchubFeld& f : konfig.felder) out += "/" + std::to_string(f.C) + "-" + SchubFeldEintrag(f);
  return out;
}

std::string SchubFeldEintrag(const SchubFeld& f) {
  return std::to_string(f.F) + "-" + f.k + "-" + f.m + "(" + f.P1 + "," + f.P2 + "," + f.P3 + ")";
}

int SchubFeldIndex(int N, std::int32_t p) {
  if (N < 1) return 0;
  const double breite = 65535.0 / N;
  // The first field whose upper bound lies above p. The bounds grow with i, so
  // start next to the quotient and step to the exact answer of the rule. The last
  // field's bound is the end of the travel, which the lever reaches: it holds the end too.
  auto oberhalb = [&](long long i) { return p < static_cast<double>(i) * breite; };
  long long i = static_cast<long long>(std::floor(p / breite));
  if (i < 1) i = 1;
  if (i > N) i = N;
  while (i > 1 && oberhalb(i - 1)) --i;
  while (i < N && !oberhalb(i)) ++i;
  return static_cast<int>(i);
}

}  // namespace tolvani::store
