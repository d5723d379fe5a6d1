#pragma once
// The throttle configuration text: N, then "/" C "-" F "-" k "-" m "(" P1 "," P2 "," P3 ")"
// for every field that has an entry.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvani::store {

struct SchubFeld {
  int C = 0;          // SchubModus as written in this part
  int F = 0;          // field number 1..N
  std::string k;      // kind "0".."3"
  std::string m, P1, P2, P3;
  bool operator==(const SchubFeld&) const = default;
};

struct SchubreglerKonfig {
  int N = 0;
  std::vector<SchubFeld> felder;  // in text order; parts that break the grammar are left out
  bool operator==(const SchubreglerKonfig&) const = default;
};

// nullopt for the empty text (no throttle configuration).
std::optional<SchubreglerKonfig> SchubreglerLesen(const std::string& text);
std::string SchubreglerSchreiben(const SchubreglerKonfig& konfig);
// One field's entry as the throttle dialog holds it: the part without its C, F "-" k "-" m "(" P1 "," P2 "," P3 ")".
std::string SchubFeldEintrag(const SchubFeld& feld);
// The field (1..N) that holds position p, or 0 when p lies in no field.
int SchubFeldIndex(int N, std::int32_t p);

}  // namespace tolvani::store
