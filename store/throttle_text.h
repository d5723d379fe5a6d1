#pragma once
// The throttle configuration text: N, then "/" C "-" F "-" k "-" m "(" P1 "," P2 "," P3 ")"
// for every field that has an entry.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvani::store {

// The kinds that k names, with the throttle dialog's captions.
enum ThrottleKind : int {
  kThrottleMouseMove,    // "Mausbewegung"
  kThrottleMouseButton,  // "Maustaste drücken"
  kThrottleKeyboard,     // "Tastatur drücken"
  kThrottleEmpty,        // "Leerfeld": no action
};

// The modes that C names, the dialog's check box: a field's action starts whenever the
// lever enters the field, or only while it moves away from the centre or stands near an end.
enum ThrottleModes : int { kOnEntry, kOutwardOnly };

struct ThrottleField {
  int C = kOnEntry;  // SchubModus as written in this part
  int F = 0;         // field number 1..N
  std::string k;     // the kind (ThrottleKind) as written
  std::string m, P1, P2, P3;
  bool operator==(const ThrottleField&) const = default;
};

struct ThrottleConfig {
  int N = 0;
  std::vector<ThrottleField> fields;  // in text order; parts that break the grammar are left out
  bool operator==(const ThrottleConfig&) const = default;
};

// nullopt for the empty text (no throttle configuration).
std::optional<ThrottleConfig> readThrottle(const std::string& text);
std::string writeThrottle(const ThrottleConfig& config);
// One field's entry as the throttle dialog holds it: the part without its C, F "-" k "-" m "(" P1 "," P2 "," P3 ")".
std::string throttleFieldEntry(const ThrottleField& field);
// The field (1..N) that holds throttle position p: the first whose upper bound i x (65535 / N)
// lies above p; the last field reaches to the end of the travel, 65535 included. 0 when
// there are no fields. The run and the throttle dialog both ask here, so they agree.
int throttleFieldIndex(int N, std::int32_t p);

}  // namespace tolvani::store
