#pragma once
// The run-time zone tables: for one shift layer, the zone actions, the line
// positions and the layer-off masks of both sticks, loaded into ProgramState.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/record_set.h"
#include "store/stick_table.h"
#include "store/store.h"

namespace tolvani::store {

class ZoneTableLoader {
 public:
  explicit ZoneTableLoader(Store& store) : store_(store) {}

  // Loads layer (0..2) of the left stick, then of the right stick.
  void ZonenTabellenLadenLinks(int layer);
  bool ZonenDatenbankOffen() const { return verbindung_.has_value(); }

 private:
  // Opened by the first load and kept with its selects, each prepared at its first
  // use; no read stays open between loads. The selects go before the connection.
  struct Verbindung {
    platform::Database db;
    // Per stick, left first: the actions of one layer, the line rows.
    std::array<std::optional<platform::PreparedSelect>, 2> aktionen;
    std::array<std::optional<platform::PreparedSelect>, 2> linien;
  };

  void ZonenTabellenLadenRechts(int layer);
  // Loads one stick's tables; a failure leaves that stick without zones and mask 0.
  void StickLaden(int layer, const StickTabelle& stick);
  Store& store_;
  std::optional<Verbindung> verbindung_;
  // A failing load tells the user once, not once per stick.
  bool fehlerGemeldet_ = false;
};

}  // namespace tolvani::store
