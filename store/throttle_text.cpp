#include "store/throttle_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "store/text_fields.h"

namespace tolvani::store {

namespace {

// Splits text at every sep; n separators give n + 1 pieces.
std::vector<std::string_view> splitAt(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(sep, start)) != std::string_view::npos; start = pos + 1)
    out.push_back(text.substr(start, pos - start));
  out.push_back(text.substr(start));
  return out;
}

// One part: C "-" F "-" k "-" m "(" P1 "," P2 "," P3 ")". Nothing when it breaks the grammar
// or names no field of 1..N.
std::optional<ThrottleField> readPart(std::string_view part, int N) {
  const auto pieces = splitAt(part, '-');
  if (pieces.size() != 4) return std::nullopt;
  const std::optional<std::int32_t> F = wholeNumber(pieces[1]);
  if (!F || *F < 1 || *F > N) return std::nullopt;

  const std::string_view rest = pieces[3];
  const auto bracket = splitAt(rest, '(');
  if (bracket.size() != 2 || bracket[0].find_first_of(",)") != std::string_view::npos ||
      bracket[1].empty() || bracket[1].back() != ')')
    return std::nullopt;
  const std::string_view inner = bracket[1].substr(0, bracket[1].size() - 1);
  if (inner.find(')') != std::string_view::npos) return std::nullopt;
  const auto values = splitAt(inner, ',');
  if (values.size() != 3) return std::nullopt;

  ThrottleField field;
  field.C = wholeNumber(pieces[0]).value_or(0);
  field.F = *F;
  field.k = pieces[2];
  field.m = bracket[0];
  field.P1 = values[0];
  field.P2 = values[1];
  field.P3 = values[2];
  return field;
}

}  // namespace

std::optional<ThrottleConfig> readThrottle(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto parts = splitAt(text, '/');
  ThrottleConfig config;
  config.N = std::max(0, wholeNumber(parts[0]).value_or(0));
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (auto field = readPart(parts[i], config.N)) config.fields.push_back(std::move(*field));
  return config;
}

std::string writeThrottle(const ThrottleConfig& config) {
  std::string out = std::to_string(config.N);
  for (const ThrottleField& f : config.fields) out += "/" + std::to_string(f.C) + "-" + throttleFieldEntry(f);
  return out;
}

std::string throttleFieldEntry(const ThrottleField& f) {
  return std::to_string(f.F) + "-" + f.k + "-" + f.m + "(" + f.P1 + "," + f.P2 + "," + f.P3 + ")";
}

int throttleFieldIndex(int N, std::int32_t p) {
  if (N < 1) return 0;
  const double width = 65535.0 / N;
  // The first field whose upper bound lies above p. The bounds grow with i, so
  // start next to the quotient and step to the exact answer of the rule. The last
  // field's bound is the end of the travel, which the lever reaches: it holds the end too.
  auto above = [&](long long i) { return p < static_cast<double>(i) * width; };
  long long i = static_cast<long long>(std::floor(p / width));
  if (i < 1) i = 1;
  if (i > N) i = N;
  while (i > 1 && above(i - 1)) --i;
  while (i < N && !above(i)) ++i;
  return static_cast<int>(i);
}

}  // namespace tolvani::store
